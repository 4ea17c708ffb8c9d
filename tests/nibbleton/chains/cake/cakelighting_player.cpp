/*
 * Does the first thing the step offers, from planting candles to tapping balloons, then rests 0.3
 * s.
 */
#include "drive/player.h"
#include "nibbleton/chains/cake/cakelighting/balloon.h"
#include "nibbleton/chains/cake/cakelighting/cloud.h"
#include "nibbleton/chains/cake/cakelighting/hand.h"
#include "nibbleton/chains/cake/cakelighting/music_box.h"
#include "nibbleton/chains/cake/cakelighting/wicks.h"

namespace nibbleton::cake {

void playCakelighting(drive::Player& child) {
  // Each branch also asks whether its node is ready, so one that is present but busy lets the
  // later ones have their turn.
  if (const auto hand = child.find<Hand>(); hand && hand->candle() && child.takesTouch(*hand->candle())) {
    child.carry(hand->candle(), child.random().pick(hand->candleLines()).dashes);
  } else if (const auto wicks = child.find<Wicks>(); wicks && !wicks->helpNodes().empty()) {
    child.tap(wicks->helpNodes().front());
  } else if (const auto box = child.find<MusicBox>(); box && child.takesTouch(box->handle())) {
    child.circle(box->handle(), box->handle().worldPosition(), 3);
  } else if (const auto cloud = child.touchable<Cloud>()) {
    // A random length gives both blows too short to finish and blows long enough.
    child.hold(cloud, child.random().real(0.3, 2));
  } else {
    child.tap(child.touchable<Balloon>());
  }
  child.wait(0.3);
}

}  // namespace nibbleton::cake
