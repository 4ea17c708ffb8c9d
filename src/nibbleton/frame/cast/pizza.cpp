/*
 * Casts the pizza in all four roles. In the finale six of them stand in fixed order, each changed
 * by the party's PizzaData and its own number, while the chooser makes one with default data and a
 * random number. hideShade is called everywhere but in the finale.
 */
#include "names/pizza.h"
#include "nibbleton/characters/pizza_base.h"
#include "nibbleton/frame/cast/casting.h"

namespace nibbleton::cast {

using namespace pizza::rig::ps;
namespace {

constexpr double kScale = 0.75;
constexpr std::array<Vec2, 6> kPlaces{
    {{465, 270}, {325, 228}, {610, 220}, {277, 142}, {668, 137}, {468, 105}}};
constexpr Entrance kEntrance{.end = {626.5, 187.5}, .from = 500, .scale = kScale, .z = 10};

void lineUp(Node& stage, const FoodData& data) {
  for (int id = 1; id <= std::ssize(kPlaces); ++id) {
    auto& pizza = onStage<PizzaBase>(stage, {.animName = moves::ps1_tw, .id = id}, kPlaces[id - 1], kScale);
    pizza.initChange(std::get<PizzaData>(data), id);
    pizza.changeFace();
  }
}

Portrait portrait(Node& animal) {
  auto& pizza = inFrame<PizzaBase>(animal, {.animName = moves::ps1_huxi}, {50, 117}, kScale);
  pizza.hideShade();
  // The 6 equals the size of kPlaces, so that the draw covers the numbers of the finale; it does
  // not follow by itself if a place is added.
  pizza.initChange({}, animal.random().between(1, 6));
  return {pizza, moves::ps1_dazhaohu};
}

FoodCharacter& dancer(Node& scene) {
  auto& pizza = scene.add<PizzaBase>(PizzaBase::Def{.animName = moves::ps1_tw2});
  pizza.hideShade();
  return pizza;
}

std::vector<IntroPart> intro(Node& square) {
  auto& pizza = inWings<PizzaBase>(square, {}, kEntrance);
  pizza.hideShade();
  // It starts 500 or more to the right of its end, so it has to face left to walk forwards.
  pizza.turnTo(Side::left);
  walkIn(pizza, kEntrance, 1.6, moves::ps1_zou1, moves::ps1_huxi);
  return {{.character = pizza,
           .dance = moves::ps1_tw1,
           .talk = moves::ps1_sh,
           .rest = moves::ps1_huxi,
           .loopsDance = true}};
}

}  // namespace

const Casting kPizza{lineUp, portrait, {.add = dancer, .scaleNum = kScale, .offsetY = -8}, intro};

}  // namespace nibbleton::cast
