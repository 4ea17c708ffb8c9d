/*
 * Springs a popper into its lower corner, squashes and stretches it, and sets off a volley of
 * confetti at the stretch. Positions come from a table for each side and pass through `inCorner`,
 * so both poppers fit any screen width.
 */
#include "nibbleton/chains/cake/cakelighting/fireworks.h"

#include "sounds/cake.h"

namespace nibbleton::cake {
namespace {

struct Corner {
  Vec2 wings, rest, mouth;
  double angle;
  Vec2 burstScale;  ///< The particles fly to the left unless mirrored.
};

constexpr Corner kLeft{
    .wings = {-109, -93}, .rest = {-13, 0}, .mouth = {98, 103.8}, .angle = 45, .burstScale = {-1, 1}};
constexpr Corner kRight{
    .wings = {1068, -93}, .rest = {966, 0}, .mouth = {886.6, 78.8}, .angle = -45, .burstScale = {1, 1}};
constexpr int kBursts = 14, kConfettiKinds = 7, kBurstsAbove = 10000;

const Corner& cornerOf(Side side) { return side == Side::left ? kLeft : kRight; }

}  // namespace

Vec2 Fireworks::inCorner(Vec2 point) const {
  // Left points stay put and right ones move by the whole extra width: with an `xOffset` of 40, x
  // 966 becomes 1046.
  return side_ == Side::left ? point : point + Vec2{2 * screen().xOffset, 0};
}

void Fireworks::onRender() {
  Prop::onRender();
  const Corner& corner = cornerOf(side_);
  setAnchor({0.5, 0}).setPosition(inCorner(corner.wings)).setRotation(corner.angle);
  line(
      eased(Ease::elasticOut, moveTo(kEntryTime, inCorner(corner.rest)), 0.8), scaleTo(0.4, {1.2, 0.5}),
      scaleTo(0.1, {0.8, 1.2}), [this] { erupt(); }, bounceBack());
}

void Fireworks::erupt() {
  playEffect(fx::fireworks);
  for (int burst = 1; burst <= kBursts; ++burst) {
    // The 14 bursts go off from 0.05 to 0.7 seconds after the call.
    plan(0.05 * burst, [this, burst] {
      const Corner& corner = cornerOf(side_);
      // Added to the parent, so the confetti does not take on the popper's tilt and bounce. Bursts
      // 1 to 7 use pictures 2 to 7 and then 1, and the next seven repeat them.
      addParticles(*parent(), "particle/lihua/lihua.plist", inCorner(corner.mouth), z() + kBurstsAbove)
          .setImage(fmt::format("particle/lihua/{}.png", burst % kConfettiKinds + 1))
          .setScale(corner.burstScale);
    });
  }
}

}  // namespace nibbleton::cake
