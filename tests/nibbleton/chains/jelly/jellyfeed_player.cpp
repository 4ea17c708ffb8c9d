/*
 * Seats the jellies first, one per call on a random free seat. Once the seats are taken, it goes
 * through the jellies and stops at the first one that a wanted fruit could be dragged to.
 */
#include "drive/player.h"
#include "nibbleton/chains/jelly/jellyfeed/eater.h"
#include "nibbleton/chains/jelly/jellyfeed/feed_layer.h"
#include "nibbleton/chains/jelly/jellyfeed/fruit.h"

namespace nibbleton::jelly {

void playJellyfeed(drive::Player& child) {
  if (const auto& seats = child.find<FeedLayer>()->seats().free(); !seats.empty()) {
    child.drag(child.touchable<Eater>(), child.random().pick(seats).position);
    return;
  }
  for (const Ref<Eater>& jelly : child.all<Eater>()) {
    if (child.drag(child.touchable<Fruit>([&](Fruit& fruit) { return jelly->wants(fruit.kind()); }), jelly))
      return;
  }
}

}  // namespace nibbleton::jelly
