/*
 * Lets six cherries be dragged from a sliding plate into six dashed slots on the cake. Slots and
 * cherries are laid out on rendering, and the end of the entering transition starts the voice, the
 * guide and the cherries' roll. A drop claims a slot, the cherry snaps into it and gives way to
 * the cake's own cherry, and countCherry then waits for the next or sends the plate off. Any
 * cherry fits any slot: the slot's id decides which one the cake shows.
 */
#include "nibbleton/chains/cake/cakediy/cherry_plate.h"

#include "names/cake.h"
#include "sounds/cake.h"

namespace nibbleton::cake {
namespace {

// On the screen, and on the plate.
constexpr std::array<Vec2, CakeBase::kCherries> kSlots{
    {{204.4, 372.2}, {298.4, 347.5}, {386.3, 377.2}, {156.0, 160.7}, {306.3, 137.0}, {455.1, 159.3}}};
constexpr std::array<Vec2, CakeBase::kCherries> kCherries{
    {{84, 151}, {164, 178}, {254, 152}, {86, 78}, {179, 60}, {263, 79}}};

// The first orders the dashes within the cake, the other two order sparkles and held cherries in
// the layer.
constexpr int kSlotZ = 100, kSparkleZ = 900, kHeldZ = 1000;

}  // namespace

CherryPlate::CherryPlate(Node& layer, CakeBase& cake, Callback onEmpty)
    : SlidingTray({.image = pictures::diy_plate,
                   .rest = {773 + 2 * layer.screen().xOffset, 98},
                   .away = {400, 0},
                   .in = {.time = 0.8},
                   .out = {.time = 0.8, .curve = Ease::elasticIn, .soundAt = std::nullopt}}),
      layer_(layer),
      cake_(cake),
      onEmpty_(std::move(onEmpty)) {}

void CherryPlate::onRender() {
  SlidingTray::onRender();
  loadDashedBox();
  for (const auto& [number, place] : numbered(kCherries)) loadCherry(number, place);
}

void CherryPlate::onEnterTransitionFinish() {
  SlidingTray::onEnterTransitionFinish();
  playVoice(voice::cherries);
  guide_.standby();
  for (const auto& [number, cherry] : numbered(cherries_)) cherryBrake(*cherry, number);
}

void CherryPlate::loadDashedBox() {
  for (const auto& [id, place] : numbered(kSlots)) {
    auto& dashes = cake_->addAt<Sprite>(kSlotZ, pictures::diy_cherry_line);
    // The slots are given as screen places, but the dashes are children of the cake. They are
    // converted with the cake as it stands now, so it must have come to rest before the plate is
    // added.
    freeSlots_.push_back({id, dashes.setPosition(cake_->toLocal(screen().at(place))).setScale(0.65)});
  }
}

void CherryPlate::loadCherry(int number, Vec2 place) {
  // The number is also the z, so the front row lies over the back row.
  auto& cherry = addAt<Sprite>(number, pictures::diy_cherry_cherry).setPosition(place);
  Tools::setNodeName(cherry, "cherry_{}", number);
  cherries_.emplace_back(cherry);
  cherry.add<Drag>(Drag::Definition{.area = kOpaquePixels,
                                    .guide = &guide_,
                                    .heldScale = 1.3,
                                    .heldZ = kHeldZ,
                                    .heldIn = layer_,
                                    .bounds = Rect{33, 45, screen().width - 78, 472 + screen().yOffset},
                                    .jumpsToFinger = true,
                                    .home = place,
                                    .onDrop = [this](Drag& drag) {
                                      const std::optional<Slot> slot = takeSlotUnder(drag.item());
                                      if (!slot) return;
                                      // Reached only with a slot claimed. A cherry dropped
                                      // elsewhere is never settled.
                                      drag.settle();
                                      putOnCake(drag.item(), *slot);
                                    }});
}

// The cherries roll on as the plate stops, and back.
void CherryPlate::cherryBrake(Sprite& cherry, int number) {
  // The farther right a cherry lies, the farther it may roll. Halfway across the plate, the way is
  // between 20 and 40.
  const double way = 20 + std::floor(random().between(0, 40) * cherry.x() / size().width);
  // The two moves are relative and equal but opposite, so the cherry ends where it began although
  // they overlap in time.
  cherry.line(delay(0.2), together(eased(Ease::elasticOut, moveBy(0.3 + number / 6.0, {-way, 0}), 0.8),
                                   sequence(delay(0.2), moveBy(0.05 + number / 20.0, {way, 0}))));
}

void CherryPlate::pulseCherry() {
  // Works on a copy, so cherries_ keeps its entries. A held cherry belongs to the layer and one
  // set on the cake is gone, so the test of the parent leaves those still on the plate.
  auto lying = cherries_;
  std::erase_if(lying, [this](const Ref<Sprite>& cherry) { return !cherry || cherry->parent() != this; });
  guide_.pulseOneOf(lying);
}

// Of the free slots that it touches, the nearest.
std::optional<CherryPlate::Slot> CherryPlate::takeSlotUnder(const Node& cherry) {
  // The order of freeSlots_ has no meaning, since each slot carries its id, so the list is sorted
  // in place and the first hit is the nearest.
  std::ranges::sort(freeSlots_, {}, [&](const Slot& slot) {
    return distance(slot.line->worldPosition(), cherry.position());
  });
  const auto touched = std::ranges::find_if(
      freeSlots_, [&](const Slot& slot) { return Tools::detectCollision(cherry, *slot.line); });
  if (touched == freeSlots_.end()) return std::nullopt;
  // Copied before the erase, which ends the iterator. The slot leaves the list before the cherry
  // has arrived, so no second cherry can claim it meanwhile.
  const Slot slot = *touched;
  freeSlots_.erase(touched);
  return slot;
}

void CherryPlate::putOnCake(Node& cherry, const Slot& slot) {
  const Vec2 place = slot.line->worldPosition();
  plan(0.1, [this, place] { addParticles(layer_, "particle/cherry.plist", place, kSparkleZ); });
  cherry.setScale(1).line(
      snapTo(place), effect(fx::setInPlace), delay(0.01),
      [this, slot] {
        // The cake shows its own cherry before the dragged one removes itself, so the slot does
        // not look empty in between.
        cake_->rhythmAct();
        cake_->showCherry(slot.id);
        slot.line.remove();
        countCherry();
      },
      removeSelf());
}

void CherryPlate::countCherry() {
  // The first five cherries start the guide's wait again. The sixth reports first and then slides
  // the plate out, so `onEmpty_` runs while the plate is still in view.
  if (++hasShowCherryNum_ < CakeBase::kCherries) return guide_.standby();
  onEmpty_();
  out();
}

}  // namespace nibbleton::cake
