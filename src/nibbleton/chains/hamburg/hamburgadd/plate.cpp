/*
 * Heaps foods on a plate that rises from below and is replaced once it is empty. Each thrown food
 * calls checkAfterThrow(); when no children are left, the plate sinks and asks the layer for a new
 * one of the same id.
 */
#include "nibbleton/chains/hamburg/hamburgadd/plate.h"

#include "nibbleton/chains/hamburg/hamburgadd/add_layer.h"
#include "nibbleton/chains/hamburg/hamburgadd/filling.h"
#include "nibbleton/chains/hamburg/spring.h"

namespace nibbleton::hamburg {
namespace {

struct Dish {
  std::string_view word;
  std::string_view skin;
  Vec2 position;
  int maxFoodNum;
  // Only the first maxFoodNum entries are read; the patties fill four of the six.
  std::array<int, 6> pictures;
};

constexpr std::array kDishes{
    Dish{"vegetable", "st_sc", {242, 77}, 6, {2, 3, 4, 1, 2, 3}},
    Dish{"meat", "st_srou", {498, 73}, 4, {5, 5, 5, 5}},
    Dish{"tomato", "st_xhs", {756, 74}, 6, {6, 6, 6, 6, 6, 6}},
};
/// From the top of the heap down.
constexpr std::array<Vec2, 6> kHeap{{{120, 90}, {122, 56}, {72, 72}, {168, 72}, {92, 90}, {152, 90}}};
constexpr int kPattyPlate = 2, kSmallLeaf = 4;
constexpr Vec2 kRise{0, 300};

}  // namespace

void Plate::onRender() {
  Prop::onRender();
  const Dish& dish = kDishes[id_ - 1];
  setPosition(screen().at(dish.position) - kRise);
  Tools::setNodeName(*this, "plate_{}", id_);
  for (int i = 1; i <= dish.maxFoodNum; ++i) {
    const int picture = dish.pictures[i - 1];
    // Matches the order of kHeap: food 1 gets z 9 and lies in front, food 6 gets z 4.
    auto& food = addAt<Filling>(10 - i, layer_, *this, picture, dish.skin);
    food.setPosition(kHeap[i - 1]).setScale(picture == kSmallLeaf ? 0.8 : 1);
    Tools::setNodeName(food, "{}{}_{}", dish.word, i, serial_);
  }
}

void Plate::onEnterTransitionFinish() {
  line(springBy(1, kRise), [this] {
    // The mask waits for the end of the rise, since it is centred on where the plate stands by
    // then.
    if (id_ == kPattyPlate) layer_.loadGuideMask(position());
  });
}

void Plate::checkAfterThrow() {
  plan(0.8, [this] {
    // Quick throws leave several checks pending. The flag lets one through, or each would load
    // another plate.
    if (!children().empty() || std::exchange(leaving_, true)) return;
    line(
        moveBy(0.3, -kRise), [this] { layer_.loadPlateWithId(id_); }, removeSelf());
  });
}

}  // namespace nibbleton::hamburg
