/*
 * Turns a cookie round to have its back painted with cream, then to the front again as a sandwich.
 * `turnAway` has to come first: it leads to `offerBack`, whose finished canvas creates the
 * `cream_` that `squeeze` and `turnToFront` use. `facing_` records which way the cookie faces or
 * is about to face, so that `turnBack` does not flip it twice.
 */
#include "nibbleton/chains/cookies/cookiessandwich/sandwich.h"

#include "names/cookies.h"
#include "sounds/cookies.h"

namespace nibbleton::cookies {

using namespace rig::bgn_guge;
namespace {

constexpr double kScale = 2;
// By number less one.
constexpr std::array kCheckPoints{51, 46, 52, 48};
constexpr int kCream = 1, kOutline = 2, kBlank = 3;
constexpr Seconds kSqueeze = 0.2;

}  // namespace

void Sandwich::walkIn(Seconds wait, Vec2 place) {
  setScale(kScale).setVisible(false);
  line(delay(wait), show(), [this, place] {
    happySound();
    enterFromLeft(place, 900);
  });
}

Action Sandwich::flip(Callback halfWay) {
  auto& turn = addAt<Sprite>(1, fmt::format("cookies/turnaround/{}.png", no()));
  // The sprite is added when the action is built, perhaps long before it runs, so it starts
  // hidden. Its scale of 0.5 cancels the cookie's own 2.
  turn.setPosition(middle()).setScale(1 / kScale).setVisible(false);
  return sequence(
      effect(fx::flip), weakly(turn, [&turn] { turn.setVisible(true); }),
      together(scaleTo(0.1, {0.4, 2.2}), skewTo(0.1, {0, 6})),
      [this] {
        // Mirrored at its narrowest, the cookie widens from -0.4 through zero to 2, like a card
        // passing its edge. `halfWay` changes its looks here, where the change shows least.
        setScale({-0.4, 2.2});
      },
      std::move(halfWay), together(scaleTo(0.1, kScale), skewTo(0.1, {})),
      weakly(turn, [&turn] { turn.removeFromParent(); }));
}

void Sandwich::face(bool shown) {
  // Every cookie's rig has the same face.
  bone(rig::bg1_guge::bones::face).setVisible(shown, true);
  if (!isBrittle()) return;
  for (BoneEnding limb : {bones::zshoubi, bones::zshou, bones::yshoubi, bones::yshou})
    bone(prefixed(limb)).setVisible(shown);
}

void Sandwich::turnAway(Seconds wait, Callback onCreamed) {
  animalPlay(moves::hzhxi);
  facing_ = false;
  line(delay(wait), flip([this] { face(false); }),
       [this, onCreamed = std::move(onCreamed)] { offerBack(onCreamed); });
}

std::string Sandwich::backPicture(int layer) const {
  // Cookie 3 with `kOutline` gives "debris32.png".
  return fmt::format("cookies/cookiessandwich/sandwich/debris{}{}.png", no(), layer);
}

void Sandwich::offerBack(Callback onCreamed) {
  line_ = layer_.addAt<Sprite>(1001, backPicture(kOutline)).setPosition(position());
  canvas_ = layer_.loadPart({.image = backPicture(kBlank),
                             .position = position(),
                             .checkPoints = kCheckPoints.at(no() - 1),
                             .onFinish = [this, onCreamed = std::move(onCreamed)] {
                               line_.remove();
                               layer_.clearNode(*canvas_);
                               // The cream has to be in place before `onCreamed` runs, as the
                               // caller may go straight on to `squeeze`.
                               cream_ = layer_.addAt<Sprite>(12, backPicture(kCream)).setPosition(position());
                               onCreamed();
                             }});
}

void Sandwich::squeeze() { cream_->run(scaleTo(kSqueeze, 1.2)); }

Action Sandwich::turnToFront() {
  // Set when the action is built, not when it plays, so a `turnBack` called in the meantime
  // already sees the cookie as facing front.
  facing_ = true;
  return flip([this] {
    cream_.remove();
    face(true);
    sandwichSwitch(true);
  });
}

// The delay equals the time the cream takes to swell in `squeeze`, so the top stays until the
// cream has spread.
void Sandwich::faceFront(Callback hideTop) { line(delay(kSqueeze), std::move(hideTop), turnToFront()); }

void Sandwich::turnBack(Seconds wait) {
  // Decided at the call, before `wait` has passed. A cookie already turned by `faceFront` gets an
  // empty delay here and just waves.
  const Action turn = facing_ ? delay(0) : turnToFront();
  line(delay(wait), turn, playing(prefixed(moves::zhaoshou)), [this] { happySound(); });
}

}  // namespace nibbleton::cookies
