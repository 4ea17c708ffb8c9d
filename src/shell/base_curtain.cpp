/*
 * Plays one of four screen-cover animations on a layer that removes itself at the end. The two
 * disc operations work as a pair across separate curtains: drawCircle leaves the shared touch lock
 * set, and removeCircle sets it again and frees it. A flag records whether this curtain must free
 * the lock if it is destroyed early.
 */
#include "shell/base_curtain.h"

#include <array>

#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"

namespace shell {
namespace {

using namespace engine;

constexpr int kIconZ = 100;
constexpr double kOffScreen = 280;

struct Disc {
  double radius;
  Seconds grow;
  Seconds shrink;
  Color color;
  int z;
};
// Ordered from the smallest disc, which lies on top, to the largest. Growing, the small ones
// finish first; shrinking, the large ones do. The code below relies on the last entry having the
// longest grow time, 1.2 s, and the first the longest shrink time, 0.8 s.
constexpr std::array<Disc, 5> kDiscs{{{160, 0.3, 0.8, {255, 219, 138}, 99},
                                      {260, 0.5, 0.7, {250, 212, 120}, 98},
                                      {380, 0.7, 0.6, {250, 201, 110}, 97},
                                      {520, 0.9, 0.5, {245, 184, 89}, 96},
                                      {680, 1.2, 0.4, {245, 163, 69}, 95}}};

Node& addDisc(Node& curtain, const Disc& disc) {
  return curtain.addAt<DrawNode>(disc.z)
      .drawDot({}, disc.radius, disc.color)
      .setPosition(curtain.screen().centre());
}

Action grow(Seconds time) { return eased(Ease::backOut, scaleTo(time, 1)); }
Action shrink(Seconds time) { return eased(Ease::backIn, scaleTo(time, 0)); }
Action rollTo(Vec2 goal) { return eased(Ease::sineOut, together(moveTo(1, goal), rotateBy(1, 360))); }

}  // namespace

void BaseCurtain::drawCircle() {
  locks_.globalTouchLock = freesLockIfCutShort_ = true;
  addCentreIcon().setScale(0).run(grow(0.2));
  for (const Disc& disc : kDiscs) addDisc(*this, disc).setScale(0).run(grow(disc.grow));
  // The flag is cleared before the callback and the removal; otherwise onDestructor would free the
  // lock that has to outlast this curtain.
  line(
      delay(kDiscs.back().grow), [this] { freesLockIfCutShort_ = false; }, [this] { callBack(); },
      removeSelf());
}

void BaseCurtain::removeCircle() {
  locks_.globalTouchLock = freesLockIfCutShort_ = true;
  addCentreIcon().line(delay(0.5), shrink(0.3));
  for (const Disc& disc : kDiscs) addDisc(*this, disc).run(shrink(disc.shrink));
  // The lock is freed before the callback, and the flag with it, so a lock that the callback takes
  // is not undone when this curtain goes.
  line(
      delay(kDiscs.front().shrink), [this] { locks_.globalTouchLock = freesLockIfCutShort_ = false; },
      [this] { callBack(); }, removeSelf());
}

void BaseCurtain::moveInCircle() {
  addRollingIcon(-kOffScreen).run(rollTo(screen().centre()));
  line(
      delay(1), [this] { callBack(); }, removeSelf());
}

void BaseCurtain::moveOutCircle() {
  addRollingIcon(screen().width / 2)
      .line(delay(0.3), rollTo({screen().width + kOffScreen, screen().height / 2}));
  // Covers the icon's 0.3 s wait and its 1 s roll. The callback below does not wait for them: it
  // runs at once, while the icon is still leaving.
  line(delay(1.3), removeSelf());
  callBack();
}

void BaseCurtain::onDestructor() {
  if (freesLockIfCutShort_) locks_.globalTouchLock = false;
}

Node& BaseCurtain::addCentreIcon() {
  return addAt<Sprite>(kIconZ, "common/loading/curtain/loading1_1.png").setPosition(screen().centre());
}

Node& BaseCurtain::addRollingIcon(double x) {
  auto& icon = addAt<Sprite>(kIconZ, "common/loading/curtain/loading2_1.png")
                   .setPosition({x, screen().height / 2})
                   .setScale(1.1);
  icon.addAt<Sprite>(-1, "common/loading/curtain/loading2_2.png").setAnchor({0, 0}).setPosition({3, 5});
  return icon;
}

void BaseCurtain::callBack() const {
  if (callBack_) callBack_();
}

}  // namespace shell
