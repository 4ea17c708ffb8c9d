/*
 * Moves the finale's props in loops whose last step leads back into the first. A Droplight starts
 * when it is rendered and a Swayer once the scene has appeared, but an Audience waits for a call
 * to scaleAct.
 */
#include "nibbleton/frame/happyending/props.h"

#include "nibbleton/toolkit/step.h"

namespace nibbleton::happyending {
namespace {

Action pose(Seconds time, double skew, Vec2 scale) {
  return together(skewTo(time, {skew, 0}), scaleTo(time, scale));
}

}  // namespace

Audience::Audience(Food food) : Sprite(fmt::format("endlayer/audience/{}.png", foodId(food))), food_(food) {}

void Audience::scaleAct() {
  // The present scale counts as upright, so it must be set before this call: a height of 0.5 sinks
  // to 0.4 and returns. A call in mid-bob would take a squashed height for the tall one.
  const Vec2 tall = scale();
  const Vec2 low{tall.x, 0.8 * tall.y};
  cycle(pose(0.25, 2, low), pose(0.25, 0, tall), pose(0.25, -2, low), pose(0.25, 0, tall));
}

Droplight::Droplight(int id) : Sprite(fmt::format("endlayer/droplight/{}.png", id)), id_(id) {}

void Droplight::onRender() {
  Sprite::onRender();
  const bool left = id_ == 1;
  // Drawn upright, the beam needs a picture only as wide as itself.
  addAt<Sprite>(18, fmt::format("endlayer/droplight/light_{}.png", id_))
      .setAnchor({0.5, 1})
      .setPosition(left ? Vec2{72, 23} : Vec2{38, 23})
      .setRotation(left ? -18 : 18);
  const double swing = left ? -15 : 15;
  // The two turns cancel out, so the lamp does not drift however often the loop runs.
  cycle(rotateBy(0.65, swing), rotateBy(0.65, -swing));
}

void Swayer::onEnterTransitionFinish() {
  constexpr Vec2 kStretched{1, 1.2};
  // The skew of 0 brings it upright between the two sides.
  const Action duck = pose(dance_.step, 0, {1.1, 0.8});
  cycle(pose(dance_.step, dance_.skew, kStretched), duck, pose(dance_.step, -dance_.skew, kStretched), duck);
}

}  // namespace nibbleton::happyending
