/*
 * Drops a fruit onto the plate, lets it be dragged and offers it to the jellies while it moves and
 * when it is let go. An offer either feeds a jelly that wishes for this kind, makes the nearest
 * one shake its head, or does nothing. Once eaten, the fruit leaves the layer's list first and
 * then shrinks away at the jelly.
 */
#include "nibbleton/chains/jelly/jellyfeed/fruit.h"

#include "nibbleton/chains/jelly/jellyfeed/eater.h"
#include "nibbleton/chains/jelly/jellyfeed/feed_layer.h"
#include "sounds/jelly.h"

namespace nibbleton::jelly {
namespace {

constexpr double kScale = 0.85;
constexpr double kFallHeight = 800;
constexpr int kAirborneZ = 100;
/// A fruit let go this near is near enough: that takes in the wish bubble, where many children aim.
constexpr double kDropReach = 180;

}  // namespace

std::string fruitImage(int kind) { return fmt::format("jelly/jellyfeed/fruit/fruit{}.png", kind); }

void Fruit::fall(Seconds wait) {
  // Starts as far above its place as the fall below brings it down.
  setPosition(screen().at(place_.position) + Vec2{0, kFallHeight});
  setScale(kScale).setRotation(place_.rotation).setZ(kAirborneZ);
  line(delay(wait), moveBy(0.5, {0, -kFallHeight}), jiggle(), particles("particle/fruit.plist", {70, 50}),
       [this] {
         // Only after landing does it take its place in the pile and become draggable.
         setZ(place_.z);
         allowDrag();
       });
}

void Fruit::allowDrag() {
  add<Drag>(Drag::Definition{
      .area = kOpaquePixels,
      .guide = &layer_.guide(),
      .heldScale = 1,
      .heldZ = kAirborneZ,
      .homeTime = 0.25,

      .onMove = [this](Drag& drag) { offer(drag, Eater::kMouthReach); },
      .onDrop = [this](Drag& drag) { offer(drag, kDropReach); },
      .onHome = [this](Drag&) { playEffect(fx::fruitHome); },
  });
}

void Fruit::offer(Drag& drag, double reach) {
  const auto away = [this](const Ref<Eater>& jelly) { return distance(jelly->position(), position()); };
  // Sorted as a copy, because the layer's own list keeps the order of arrival.
  std::vector<Ref<Eater>> jellies = layer_.jellies();
  std::ranges::sort(jellies, {}, away);
  // The nearest jelly that wants the fruit wins, not simply the nearest: with an unwilling one at
  // 60 and a willing one at 90, the second eats. At 150 a willing one takes it only on a drop,
  // where the reach is 180 instead of 100.
  const auto taker = std::ranges::find_if(
      jellies, [&](const auto& jelly) { return jelly->wants(kind()) && away(jelly) < reach; });
  if (taker == jellies.end()) {
    if (away(jellies.front()) < Eater::kMouthReach) jellies.front()->refuse(*this);
    return;
  }
  // The drag is settled before the fruit moves by itself, and the offer ends here for good.
  drag.settle();
  (*taker)->eat();
  layer_.onFruitEaten(*this);
  line(together(moveTo(0.25, (*taker)->position()), eased(Ease::sineIn, scaleTo(0.25, 0.15))), removeSelf());
}

}  // namespace nibbleton::jelly
