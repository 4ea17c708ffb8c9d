/*
 * Takes two cookies through the same round: walk in, puzzle, honey, laugh, walk off. Each stage
 * starts the next by a callback or a planned delay, from `walkIn` to `oneEnding`, which either
 * begins the round again or changes the scene. `toCome_` holds the cookies not yet drawn, so it
 * also tells the first round from the second. `cookie_`, `puzzle_` and `cracks_` belong to the
 * current round and are replaced in the next.
 */
#include "nibbleton/chains/cookies/cookiesrepair/repair_layer.h"

#include "names/cookies.h"
#include "nibbleton/chains/cookies/cookiesrepair/cracks.h"
#include "nibbleton/chains/cookies/cookiesrepair/dipper.h"
#include "nibbleton/chains/cookies/cookiesrepair/puzzle.h"
#include "sounds/cookies.h"

namespace nibbleton::cookies {

using namespace rig::bgn_guge;
namespace {

constexpr Vec2 kHolder{512, 0};
constexpr double kHolderScale = 1 / 1.15;

// In the holder.
constexpr Vec2 kCookie{354.4, 250.6};
constexpr Vec2 kCracks = kCookie + Vec2{0, 110};
constexpr double kCookieScale = 3.4;

constexpr double kZoom = 1.3;
constexpr Seconds kZoomTime = 0.5;
constexpr Vec2 kHolderShift{-20, -100}, kWallShift{0, -81};

constexpr Vec2 kPot{799.6, 104};
constexpr Vec2 kDipperInPot{810.5, 131.8};
constexpr double kPotScale = 0.8, kPotTravel = 300;

// Calling it with the inverse factor and the negated shift undoes it, which is how `mended`
// returns to the start.
Action zoom(double factor, Vec2 shift) {
  return together(scaleBy(kZoomTime, factor), moveBy(kZoomTime, shift));
}

}  // namespace

void RepairLayer::onRender() {
  StepLayer::onRender();
  bg_ = add<Backdrop>(pictures::bg);
  holder_ = addAt<Node>(30).setName("holder").setSize({960, 640}).setAnchor({0.5, 0});
  holder_->setPosition(screen().at(kHolder)).setScale(kHolderScale);
  walkIn();
}

void RepairLayer::walkIn() {
  cookie_ = holder_->addAt<CookiesBase>(1, CookiesBase::Def{.no = Tools::drawFrom(random(), toCome_)});
  cookie_->setScale(kCookieScale);
  cookie_->debris(false);
  cookie_->enterFromLeft(kCookie, 840, moves::zou1);
  cookie_->walkSound(2);
  cookie_->sadSound();
  plan(2 * cookie_->getBoneTime(moves::zou1), [this] { loadPuzzle(); });
}

// Worked out anew at each call because the zoom moves the holder: `honeypotIn` asks before
// zooming, `mended` while zoomed in.
Vec2 RepairLayer::cracksOnScreen() const { return holder_->toWorld(kCracks); }

void RepairLayer::loadPuzzle() {
  // One cookie is still to come in the first round and none in the second, so the request is
  // spoken once.
  if (!toCome_.empty()) playVoice(voice::mendIt);
  cookie_->turnTo(Side::left);
  cookie_->animalPlay(moves::huxi3);
  puzzle_ = addAt<Puzzle>(31, Puzzle::Definition{.id = cookie_->id(),
                                                 .cracksAt = cracksOnScreen(),
                                                 .cracksScale = kHolderScale,
                                                 .onSolved = [this] { honeypotIn(); }});
}

void RepairLayer::honeypotIn() {
  addParticles(*this, "particle/great.plist", screen().at({404.4, 250.6}), 1000);
  playEffect(fx::wellDone);
  // This picture hides the change from loose pieces to the cookie's own. It is fully opaque after
  // 0.3 + 0.5 = 0.8 s, just when `zoomIn` makes the change, and goes right after.
  addAt<Sprite>(1000, Cracks::picture(cookie_->id()))
      .setPosition(cracksOnScreen())
      .setScale(kHolderScale)
      .setOpacity(0)
      .line(
          delay(0.3), fadeIn(0.5), [this] { zoomIn(); }, removeSelf());
  // It has to come after `zoomIn` at 0.8 s, which creates the `cracks_` that the dipper is given.
  plan(1, [this] { loadHoneypot(); });
}

// The loose pictures give way to the cookie's own pieces, which zoom with it.
void RepairLayer::zoomIn() {
  puzzle_->clear();
  cookie_->debris(true);
  cracks_ = holder_->addAt<Cracks>(38, cookie_->id());
  cracks_->setPosition(kCracks);
  bg_->run(zoom(kZoom, kWallShift));
  holder_->line(zoom(kZoom, kHolderShift), [this] { cracks_->showOutline(true); });
}

void RepairLayer::loadHoneypot() {
  auto& back = addAt<Sprite>(40, pictures::cookiesrepair_honeypot1).setScale(kPotScale);
  // The dipper stands inside the pot: it shares the back half's z but is added later, and the
  // front half lies above both.
  auto& dipper = addAt<Dipper>(40, *cracks_, [this] { mended(); });
  auto& front = addAt<Sprite>(42, pictures::cookiesrepair_honeypot2).setScale(kPotScale);
  Tools::setNodeName(dipper, "wood{}", 2 - toCome_.size());

  const Vec2 away{kPotTravel + screen().xOffset, 0};
  const Action slideIn = eased(Ease::elasticOut, moveBy(1, -away), 0.8);
  // The slide takes 1 s and the lift 0.7 s, so the pot starts to leave at 1.7 s, once the dipper
  // is clear of it.
  const Seconds leaveAt = slideIn.duration() + Dipper::kLiftTime;
  for (Sprite* half : {&back, &front}) {
    half->setPosition(screen().at(kPot) + away)
        .line(slideIn, delay(Dipper::kLiftTime), eased(Ease::elasticIn, moveBy(1, away), 0.8), removeSelf());
  }
  dipper.setPosition(screen().at(kDipperInPot) + away);
  dipper.line(slideIn, [&dipper] { dipper.liftOut(); });
  line(effect(fx::slideIn), delay(leaveAt + 0.5), effect(fx::slideOut));
}

void RepairLayer::mended() {
  playEffect(fx::mended);
  addParticles(*this, "particle/great.plist", cracksOnScreen(), 1000);
  puzzle_.remove();
  // The zoom back waits until the honey has faded, which takes `soakIn` the same `kSoakTime`.
  bg_->line(delay(Cracks::kSoakTime), zoom(1 / kZoom, -kWallShift));
  holder_->line(delay(Cracks::kSoakTime), zoom(1 / kZoom, -kHolderShift), [this] {
    cookie_->happySound();
    cookie_->animalPlay(moves::xiao, [this] { oneEnding(); });
  });
  cracks_->soakIn();
}

void RepairLayer::oneEnding() {
  cookie_->walkOff(2, Side::right, 600);
  const Seconds cycle = cookie_->getBoneTime(moves::zou);
  if (toCome_.empty()) {
    plan(cycle, [this] { Tools::whiteEnterScene(after<"cookiesrepair">, *this); });
  } else {
    // The next cookie enters while this one is still walking off. `walkIn` points `cookie_` at the
    // newcomer, so the leaving cookie can no longer be reached through it.
    plan(cycle / 2, [this] { walkIn(); });
  }
}

}  // namespace nibbleton::cookies
