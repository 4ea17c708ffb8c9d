/*
 * Carries a slice out of the toaster: a spinning flight to the table, a greeting, then a walk off
 * the screen. The steps call one another in that order, beginning with `jumpOut`. Greetings share
 * the layer's `hellos`, so slices that land close together wait for their turn.
 */
#include "nibbleton/chains/bread/breadbake/toast.h"

#include "names/bread.h"
#include "nibbleton/chains/bread/breadbake/bake_layer.h"
#include "nibbleton/chains/bread/footsteps.h"

namespace nibbleton::bread {

using namespace rig::ts_guge;
namespace {

/// The control points of a flight.
struct Arc {
  Vec2 first;
  Vec2 second;
};

constexpr Arc kToTheRight{{603.6, 544.8}, {882.0, 538.4}}, kToTheLeft{{714.6, 573.3}, {324.7, 537.6}};
constexpr Seconds kFlightTime = 0.7;
constexpr double kWalkSpeed = 500;

}  // namespace

void Toast::onRender() {
  Slice::onRender();
  setScale(0.7);
  turnTo(Side::left);
  footHideOrShow(false);
}

void Toast::footHideOrShow(bool shown) {
  for (BoneName name : {bones::ts_ztui, bones::ts_zjiao, bones::ts_ytui, bones::ts_yjiao})
    bone(name).setVisible(shown);
}

void Toast::peek() { run(eased(Ease::elasticOut, moveBy(0.5, {0, 30}), 0.8)); }

// Stopping the old actions has to come first: it ends a `peek` that is still springing, and any
// later it would stop the flight as well.
void Toast::jumpOut() {
  stopAllActions();
  playEffect(fx::popOut);
  playInTurn({moves::ts_kszbt, moves::ts_kst});
  const auto [first, second] = flight_.side == Side::right ? kToTheRight : kToTheLeft;
  line(together(bezierTo(kFlightTime, screen().at(first), screen().at(second), screen().at(flight_.landing)),
                rotateBy(kFlightTime, flight_.spin)),
       [this] { play(moves::ks_ksld, [this] { greet(); }); });
  // Runs beside the flight of 0.7 s: the feet appear at 0.3 s, and at 0.4 s the slice leaves its
  // place between the toaster's halves for its own depth.
  line(
      delay(0.3), [this] { footHideOrShow(true); }, delay(0.1), [this] { setZ(flight_.z); });
}

// `done` is called at the end of the pose, so the turn is held for the whole greeting.
void Toast::greet() {
  layer_.hellos().take([this](Callback done) { play(moves::ts_dzh1, std::move(done)); },
                       [this] { walkOut(); });
}

void Toast::walkOut() {
  turnTo(flight_.side);
  layer_.run(footsteps(2, play(moves::ts_zoulu1) - kFootstepLead));
  // Planned on the layer and without `this`, since the slice may be gone by then: at 500 units a
  // second, an exit less than 250 away is reached within the 0.5 s.
  layer_.plan(0.5, [&layer = layer_] { layer.bakeIsEnd(); });
  const Vec2 exit = offScreen(*this, flight_.side);
  line(moveTo(distance(position(), exit) / kWalkSpeed, exit), removeSelf());
}

}  // namespace nibbleton::bread
