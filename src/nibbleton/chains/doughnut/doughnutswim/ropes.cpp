/*
 * Redraws two parallel lines each frame from a fixed top to the load, until release() swaps that
 * for a spring back up.
 */
#include "nibbleton/chains/doughnut/doughnutswim/ropes.h"

namespace nibbleton::doughnut {
namespace {

constexpr double kSpread = 50, kThickness = 4;
constexpr Color kRopeColor{200, 140, 240};

}  // namespace

void Ropes::onRender() {
  DrawNode::onRender();
  following_ = everyFrame([this] { drawTo(load_->position()); });
}

void Ropes::drawTo(Vec2 end) {
  clear();
  for (const Vec2 side : {Vec2{-kSpread, 0}, Vec2{kSpread, 0}})
    drawLine(top_ + side, end + side, kThickness, kRopeColor);
}

void Ropes::release() {
  following_.stop();
  // `from` is read once, at the release, so the rope ends no longer follow the load.
  const auto spring = [this, from = load_->position()](Node&, double part) {
    drawTo(lerp(from, top_, part));
  };
  line(eased(Ease::elasticOut, tween(2.5, spring), 0.8), removeSelf());
}

}  // namespace nibbleton::doughnut
