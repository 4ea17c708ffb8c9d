/*
 * Keeps the queue at the high jump. walkIn() draws a cookie at random and sends it up, awaitTap()
 * arms it, and launch() hands control to the cookie, which calls back to have its landing
 * announced, the next one brought in and its exit counted. `onBoard_` is set only between
 * awaitTap() and launch().
 */
#include "nibbleton/chains/cookies/cookiesjump/jump_layer.h"

#include "names/cookies.h"
#include "nibbleton/chains/cookies/cookiesjump/jumper.h"
#include "nibbleton/chains/cookies/cookiesjump/springboard.h"
#include "sounds/cookies.h"

namespace nibbleton::cookies {

using namespace rig::bgn_guge;
namespace {

// `id` says whose crumb it is, and with `piece` it names the picture: 1 and 2 give debris12.png.
struct Crumb {
  int id;
  int piece;
  Vec2 position;
  double rotation;
  double scale;
};

constexpr std::array kCrumbs{
    Crumb{1, 1, {58.0, 131.1}, -112, 0.54},
    Crumb{1, 2, {-76.3, 130.9}, 30, 0.53},
    Crumb{2, 1, {-0.1, 130.4}, -130, 0.54},
    Crumb{2, 2, {-40.2, 163.0}, 151, 0.53},
};

constexpr Vec2 kHurdle{442.2, 202.4};
constexpr std::array kFootfalls{0.2, 0.8, 1.2, 1.8, 2.2};
// From the moment the cookie steps on the board, spaced by the 0.4 s that one wobble lasts.
constexpr std::array kWobbles{1.0, 1.4, 1.8, 2.2};
// The climb takes 1 + 1.5 s, so a tap counts 0.1 s after its end.
constexpr Seconds kReadyAt = 2.6;

}  // namespace

void JumpLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::cookiesjump_bg);
  add<Sprite>(pictures::cookiesjump_obstacles).setPosition(screen().at(kHurdle));
  springboard_ = add<Springboard>();
  walkIn();
  line(delay(0.5), say(voice::highJump));
}

void JumpLayer::walkIn() {
  // Each jump asks for a successor, so the last one finds the list empty.
  if (toCome_.empty()) return;
  auto& cookie = addAt<Jumper>(2, *this, Tools::drawFrom(random(), toCome_));
  cookie.climb();
  for (const Seconds time : kFootfalls) line(delay(time), effect(fx::footstep));
  for (const Seconds time : kWobbles) plan(time, [this] { springboard_->wobble(); });
  cookie.plan(kReadyAt, [this, &cookie] { awaitTap(cookie); });
}

void JumpLayer::awaitTap(Jumper& cookie) {
  onBoard_ = cookie;
  cookie.bindPress([this] { launch(); });
  springboard_->board().bindPress([this] { launch(); });
  guide_.standby();
}

void JumpLayer::standbyAction() {
  onBoard_->helloSound();
  onBoard_->animalPlay(moves::zhaoshou, [this] {
    // A tap may have launched the cookie during its wave; a guide started then would prompt for
    // nobody.
    if (onBoard_) guide_.standby();
  });
}

void JumpLayer::launch() {
  guide_.stopStandby();
  springboard_->board().unbindTouch();
  onBoard_->unbindTouch();
  playEffect(fx::tap);
  // Emptied before the jump, and after both touches are unbound, so that one cookie is launched
  // once.
  std::exchange(onBoard_, {})->jump();
}

void JumpLayer::announce(const Jumper& cookie) {
  if (cookie.isBrittle()) {
    // exchange() returns the old flag, so the first break gets `smallMiss` and later ones
    // `keepTrying`.
    playVoice(std::exchange(broken_, true) ? voice::keepTrying : voice::smallMiss);
  } else {
    playVoice(std::exchange(noBroken_, true) ? voice::perfectShow : voice::nicelyDone);
  }
}

void JumpLayer::loadDebris(int id) {
  for (const Crumb& crumb : kCrumbs) {
    if (crumb.id != id) continue;
    add<Sprite>(fmt::format("cookies/cookiesrepair/debris/debris{}{}.png", id, crumb.piece))
        .setPosition(screen().at(crumb.position))
        .setRotation(crumb.rotation)
        .setScale(crumb.scale)
        .line(fadeOut(2), removeSelf());
  }
}

void JumpLayer::countOut(const Jumper& cookie) {
  // Read now and copied, since the cookie may be gone when the scene changes.
  const Seconds halfAStep = cookie.getBoneTime(moves::zou) / 2;
  gone_.count(CookiesBase::kCount, [this, halfAStep] {
    plan(halfAStep, [this] { Tools::whiteEnterScene(after<"cookiesjump">, *this); });
  });
}

}  // namespace nibbleton::cookies
