/*
 * Shows five noodles in the finale, one at random in the chooser and a straight one on the loading
 * screen; changeFinishPart is called in the first two but not for the dancer.
 */
#include "names/noodle.h"
#include "nibbleton/characters/noodle_base.h"
#include "nibbleton/frame/cast/casting.h"

namespace nibbleton::cast {

using namespace noodle::rig::mt_j_dh;
namespace {

constexpr std::array<Vec2, 5> kPlaces{
    {{395.2, 233.4}, {579.4, 236.8}, {258.8, 161.5}, {485.9, 134.8}, {713.3, 165.4}}};

void lineUp(Node& stage, const FoodData&) {
  int id = 0;
  for (const Vec2 place : kPlaces) {
    // Counting up gives the places ids 1 to 5 in their order, so a noodle keeps the same spot at
    // every party.
    onStage<NoodleBase>(stage, {.animName = moves::jmt_tw1, .id = ++id}, place, 0.7).changeFinishPart();
  }
}

Portrait portrait(Node& animal) {
  // Bounded by the number of places, which keeps the draw within the ids that lineUp uses.
  const int id = animal.random().between(1, kPlaces.size());
  auto& noodle = inFrame<NoodleBase>(animal, {.animName = moves::jmt_hx2, .id = id}, {53, 112}, 0.6);
  noodle.changeFinishPart();
  return {noodle, moves::jmt_zmtiao};
}

FoodCharacter& dancer(Node& scene) {
  return scene.add<NoodleBase>(NoodleBase::Def{.animName = moves::jmt_tw2, .straight = true});
}

}  // namespace

const Casting kNoodle{lineUp, portrait, {.add = dancer, .scaleNum = 0.6, .offsetY = -12}};

}  // namespace nibbleton::cast
