/*
 * Drags a hanging diver to a random pool that is not taken. With none hanging, it taps a floating
 * one, provided no diver has colour 0.
 */
#include "drive/player.h"
#include "nibbleton/chains/doughnut/doughnutswim/diver.h"
#include "nibbleton/chains/doughnut/doughnutswim/pool.h"

namespace nibbleton::doughnut {

void playDoughnutswim(drive::Player& child) {
  // Captures the state by copy, so the predicate stays valid after this call returns.
  const auto in = [](Diver::State state) { return [state](Diver& one) { return one.state() == state; }; };
  if (const auto diver = child.touchable<Diver>(in(Diver::State::hanging))) {
    child.drag(diver, child.random().pick(child.all<Pool>([](Pool& pool) { return !pool.isTaken(); })));
  } else if (!child.find<Diver>([](Diver& one) { return one.colorId() == 0; })) {
    child.tap(child.touchable<Diver>(in(Diver::State::floating)));
  }
}

}  // namespace nibbleton::doughnut
