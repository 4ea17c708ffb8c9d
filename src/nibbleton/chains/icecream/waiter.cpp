/*
 * Moves an ice cream about with a plate whose load bobs in time with its breathing.
 */
#include "nibbleton/chains/icecream/waiter.h"
#include "names/icecream.h"

namespace nibbleton::icecream {

using namespace rig::bjl_guge;
namespace {

constexpr Vec2 kPlateRest{14, -33};
constexpr int kPlateZ = 10;

}  // namespace

void Waiter::onRender() {
  IcecreamBase::onRender();
  setSize(kBareSize);
  armature().setScale(build_.scale);
  plate_ = addAt<Node>(kPlateZ).setPosition(kPlateRest);
}

void Waiter::walkTo(double x, Callback then, Steps steps) {
  turnTo(x < this->x() ? Side::left : Side::right);
  act(moves::bjl_zou1);
  if (steps != Steps::silent) playWalkSoundEffect();
  walk_.stop();
  walk_ = line(moveTo(1, {x, y()}), [this, then = std::move(then), steps] {
    if (steps != Steps::onward) stopWalkSoundEffect();
    if (then) then();
  });
}

void Waiter::breathState() {
  // This must come before the bob, because act stops every action on the plate.
  act(moves::bjl_hx2);
  plate_->run(breath());
}

Action Waiter::breath() const {
  // With a move of 2 seconds and an inhale of 0.4, the plate rises for 0.8 and sinks for 1.2,
  // which fills the move exactly.
  const Seconds length = getAnimationTime(moves::bjl_hx2);
  return bob({0, 10}, length * build_.inhale, length * (1 - build_.inhale));
}

void Waiter::act(MoveName move, Callback then) {
  plate_->stopAllActions();
  // A bob cut short leaves the plate off its place, and the next one would start from there.
  plate_->setPosition(kPlateRest);
  play(move, std::move(then));
}

}  // namespace nibbleton::icecream
