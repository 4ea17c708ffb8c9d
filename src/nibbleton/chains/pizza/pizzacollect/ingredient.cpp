#include "nibbleton/chains/pizza/pizzacollect/ingredient.h"

#include "nibbleton/chains/pizza/pizzacollect/catcher.h"
#include "nibbleton/chains/pizza/pizzacollect/collect_layer.h"
#include "nibbleton/chains/pizza/pizzacollect/lanes.h"

namespace nibbleton::pizza {
namespace {

constexpr double kHighSpeed = 800;
constexpr double kBelowScreen = 100;
/// Further than this to the right of the pizza, it is neither above it nor caught.
constexpr double kReachRight = 30;
constexpr int kLargeKind = 6;

}  // namespace

Ingredient::Ingredient(CollectLayer& layer, int kind, int lane)
    : Prop(fmt::format("pizza/collect/ingredients/{}.png", kind)), layer_(layer), kind_(kind), lane_(lane) {}

void Ingredient::onRender() {
  Prop::onRender();
  setPosition(screen().at({kLanes[lane_ - 1].drop, screen().height}));
  if (kind_ == kLargeKind) setScale(0.7);
  setOpacity(0).run(fadeIn(0.1));
}

void Ingredient::openCollisionTimer() {
  check_ = everyFrame([this] { check(); });
}

void Ingredient::check() {
  const Catcher& pizza = layer_.pizza();
  const bool inReach = x() - pizza.x() < kReachRight;
  if (inReach && Tools::detectCollision(*this, pizza, {0.5, 1}, {0.7, 1})) return layer_.collect(*this);

  if (inReach && pizza.lane() == lane_) {
    if (!std::exchange(isHighSpeed_, true)) fall(kHighSpeed);
  } else if (!std::exchange(hasSlowed_, true)) {
    isHighSpeed_ = false;
    fall(layer_.moveSpeed());
  }
}

// The time is that of the whole way down, however much of it is left.
void Ingredient::fall(double speed) {
  fall_.stop();
  const Seconds time = (screen().height + kBelowScreen) / (speed * screen().yFactor);
  fall_ = line(moveTo(time, {x(), -kBelowScreen}), removeSelf());
}

void Ingredient::vanish() {
  check_.stop();
  stopAllActions();
  line(fadeOut(0.5), removeSelf());
}

}  // namespace nibbleton::pizza
