/*
 * Sets up a fruit stall and judges each fruit dragged to the wishing ice cream. isFruitCanTouch_
 * is the lock between them: the wish bubble opens it, taking a fruit closes it, and a fruit that
 * comes home opens it again. After a right choice it stays closed until the next bubble is shown,
 * so one fruit at a time is in play. The Wisher keeps the order of wishes and ends the scene.
 */
#include "nibbleton/chains/icecream/icecreamfruit/fruit_layer.h"

#include "names/icecream.h"
#include "nibbleton/chains/icecream/icecreamfruit/wisher.h"
#include "sounds/icecream.h"

namespace nibbleton::icecream {
namespace {

struct Shelf {
  Vec2 plate;
  Vec2 fruit;
};

// In order of fruit id: the first entry is for id 1.
constexpr std::array<Shelf, kScoopKinds> kShelves{{
    {{555, 365}, {560, 380}},
    {{800, 365}, {800, 380}},
    {{555, 215}, {560, 230}},
    {{800, 215}, {800, 230}},
    {{555, 75}, {565, 90}},
    {{800, 75}, {800, 90}},
}};

constexpr Vec2 kCabinet{685, 230}, kIcecreamPlate{186, 125};
constexpr double kStallTravel = 600;
constexpr int kCabinetZ = 10, kIcecreamZ = 11, kShelfZ = 20, kBurstZ = 900, kCarriedZ = 10000;

}  // namespace

void FruitLayer::onRender() {
  StepLayer::onRender();
  addParlour(*this, kLeftChime);
  addStall();
  for (const auto& [id, shelf] : numbered(kShelves)) addFruit(id, shelf.fruit);
  icecream_ = addAt<Wisher>(kIcecreamZ, *this);
  // The stall gets a second's start before the ice cream walks in.
  plan(1, [this] { icecream_->enter(); });
}

void FruitLayer::onEnterTransitionFinish() {
  playVoice(voice::whichFruit);
  // The fruits were added at scale 0 and pop up one by one, id 1 after 0.8 s and id 6 after 1.8 s.
  for (const auto& [id, fruit] : numbered(fruits_)) fruit->line(delay(0.8 + 0.2 * (id - 1)), popIn());
}

void FruitLayer::addStall() {
  const auto slideIn = [this](int z, PictureName image, Vec2 rest, SlidingTray::Slide slide) {
    addAt<SlidingTray>(z, SlidingTray::Definition{.image = image,
                                                  .rest = screen().at(rest),
                                                  .away = {kStallTravel + screen().xOffset, 0},
                                                  .in = slide});
  };
  slideIn(kCabinetZ, pictures::fruit_cabinet, kCabinet, {.time = 1.5});
  for (const Shelf& shelf : kShelves) {
    slideIn(kShelfZ, pictures::fruit_plate, shelf.plate, {.time = 1.7, .soundAt = std::nullopt});
  }
}

void FruitLayer::addFruit(int id, Vec2 place) {
  auto& fruit = addAt<Sprite>(kShelfZ, fruitImage(id)).setPosition(screen().at(place)).setScale(0);
  Tools::setNodeName(fruit, "fruit_{}", id);
  fruits_.emplace_back(fruit);
  fruit.add<Drag>(Drag::Definition{
      .guide = &guide_,
      .heldScale = 1.2,
      .heldZ = kCarriedZ,
      .jumpsToFinger = true,
      .homeScale = 1,
      .homeTime = 0.05,
      .canTake = [this](const Touch&) { return isFruitCanTouch_; },
      .onTake = [this](Drag&) { isFruitCanTouch_ = false; },
      .onDrop = [this, id](Drag& drag) { offer(drag, id); },
      .onHome = [this](Drag&) { unlockFruits(); },
  });
}

void FruitLayer::offer(Drag& drag, int id) {
  // Nothing is settled on a miss, so the choice counts as neither right nor wrong.
  if (!Tools::detectCollision(*icecream_, drag.item())) return;
  if (id != icecream_->wantFruitId()) {
    icecream_->wrongChoice();
    playEffect(fx::refuse);
    // Shakes 20 to the side and back twice, 0.4 s in all, before going home, where onHome lifts
    // the lock.
    return drag.goHome(repeat(2, sequence(moveBy(0.1, {20, 0}), moveBy(0.1, {-20, 0}))));
  }
  drag.settle();
  icecream_->correctChoice();
  putOnPlate(drag.item());
}

// The dragged fruit only flies to the plate and is then removed. The one that stays is a new
// sprite, which the Wisher adds to its plate at the same scale, so that it travels with the ice
// cream.
void FruitLayer::putOnPlate(Node& fruit) {
  const Vec2 plate = screen().at(kIcecreamPlate);
  fruit.line(
      scaleTo(0.1, 1.5), together(scaleTo(0.1, Waiter::kFruitScale), moveTo(0.1, plate)),
      [this, plate] {
        addParticles(*this, "particle/cherry.plist", plate, kBurstZ);
        // Uses the current wish, so it has to run before wishAgain moves on to the next.
        icecream_->loadFruitInPlate();
      },
      effect(fx::setInPlace), removeSelf());
}

void FruitLayer::pulseWish() {
  // The lock also keeps the pulse off a fruit that is held or already given.
  if (isFruitCanTouch_) guide_.pulse(*fruits_[icecream_->wantFruitId() - 1], {.factor = 1.2});
}

}  // namespace nibbleton::icecream
