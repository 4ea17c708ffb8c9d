/*
 * Builds the squash, move and pop actions from the engine's basic ones. The squashing words all go
 * through `squash`, whose `FromScale` motion waits for its first step to read the node's scale and
 * then makes the real sequence. The others aim at absolute scales or move by fixed offsets.
 */
#include "nibbleton/toolkit/motions.h"

namespace nibbleton {
namespace {

using Recipe = std::function<Action(Vec2 scale)>;

class FromScale : public Motion {
 public:
  explicit FromScale(Recipe recipe) : recipe_(std::move(recipe)) {}

  // The recipe runs on the first step, when the node is known, and its motion serves from then on.
  // An earlier action in the same sequence may therefore still change the scale.
  std::optional<Seconds> advance(const Target& target, Seconds time) override {
    if (!motion_) {
      action_ = recipe_(target.node.scale());
      motion_ = action_->start();
    }
    return motion_->advance(target, time);
  }

 private:
  Recipe recipe_;
  std::optional<Action> action_;
  std::unique_ptr<Motion> motion_;
};

/// The action that `recipe` makes of the scale that the node has when it begins.
Action fromScale(const Recipe& recipe) {
  // The length is needed before there is a node, so the recipe is tried on scale (1, 1). This
  // holds as long as a recipe's times don't depend on the scale.
  return Action({.duration = recipe({1, 1}).duration(),
                 .start = [recipe] { return std::make_unique<FromScale>(recipe); }});
}

}  // namespace

Action squash(std::vector<Squeeze> stages) {
  return fromScale([stages = std::move(stages)](Vec2 rest) {
    std::vector<Action> steps;
    for (const auto& [factor, time, curve] : stages) {
      // Multiplying keeps the sign: a mirrored rest of (-1, 1) with the factor (1.15, 0.85) gives
      // (-1.15, 0.85).
      steps.push_back(eased(curve, scaleTo(time, {rest.x * factor.x, rest.y * factor.y})));
    }
    return sequence(std::move(steps));
  });
}

Action wobble(double amount, Seconds each) {
  return squash({{{1 + amount, 1 - amount}, each}, {{1 - amount, 1 + amount}, each}, {{1, 1}, each}});
}

Action jiggle() { return squash({{{1.15, 0.85}}, {{0.85, 1.15}}, {{1.05, 0.95}}, {{1, 1}}}); }

Action thump(double amount) {
  const Vec2 wide{1 + amount, 1 - amount}, tall{1 - amount, 1 + amount}, rest{1, 1};
  return squash(
      {{wide, 0.08}, {rest, 0.08}, {tall, 0.07}, {rest, 0.07}, {wide, 0.07}, {rest, 0.3, Ease::bounceOut}});
}

Action pulse(double factor) {
  const Squeeze swell{{factor, factor}}, rest{{1, 1}};
  return squash({swell, rest, swell, rest});
}

Action heartbeat() {
  return forever(squash({{{1.2, 1.2}, 0.5, Ease::sineInOut}, {{1, 1}, 0.5, Ease::sineInOut}}));
}

Action popIn(double scale) {
  // The zero-time step hides the node before it grows. `scale` is absolute, whatever size the node
  // had.
  return sequence(effect(fx::popUp), scaleTo(0, 0), eased(Ease::elasticOut, scaleTo(0.9, scale), 0.3));
}

Action snapTo(Vec2 position, double peak, double rest) {
  return together(moveTo(0.1, position), sequence(scaleTo(0.1, peak), scaleTo(0.05, rest)));
}

// The target is absolute, unlike in `squash`: a node that rests at 0.5 would end at 1.
Action bounceBack() { return eased(Ease::bounceOut, scaleTo(0.3, 1)); }

Action bob(Vec2 offset, Seconds there, Seconds back) {
  return forever(sequence(moveBy(there, offset), moveBy(back, -offset)));
}

Action shake() {
  // The offsets add up to zero (10 - 10 - 10 + 10 + 5 - 5 - 5 + 5), so a full run ends where it
  // began; keep that sum when changing a step.
  return sequence(moveBy(0.07, {10, 0}), moveBy(0.07, {-10, 0}), moveBy(0.05, {-10, 0}),
                  moveBy(0.05, {10, 0}), moveBy(0.04, {5, 0}), moveBy(0.04, {-5, 0}), moveBy(0.03, {-5, 0}),
                  moveBy(0.03, {5, 0}));
}

}  // namespace nibbleton
