/*
 * Takes a woken slice from its jump out of the box to its exit, each stage starting the next. The
 * layer is told before the node removes itself.
 */
#include "nibbleton/chains/pizza/pizzaopen/jumper.h"

#include "names/pizza.h"
#include "nibbleton/chains/pizza/pizzaopen/open_layer.h"
#include "sounds/pizza.h"

namespace nibbleton::pizza {

using namespace rig::ps;
namespace {

constexpr double kWalkSpeed = 480;

}  // namespace

void Jumper::jumpAndOut() {
  turnTo(exit());
  line(jumpBy(0.5, route_.jump, 100), [this] { greet(); });
}

void Jumper::greet() {
  layer_.hellos().take(
      [this](Callback done) { line(effect(fx::greet), perform(moves::ps1_dazhaohu), std::move(done)); },
      [this] { walkOut(); });
}

void Jumper::walkOut() {
  play(moves::ps1_zou1);
  playLoop(fx::walk);
  // The time follows from the real distance, so the speed stays 480: a goal 960 away takes 2 s.
  const Vec2 goal = offScreen(*this, exit(), position() + Vec2{route_.walk, 0});
  line(
      moveTo(distance(position(), goal) / kWalkSpeed, goal), [this] { layer_.countGone(); }, removeSelf());
}

}  // namespace nibbleton::pizza
