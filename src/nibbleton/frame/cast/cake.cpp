/*
 * Shows the cake alone in the finale, as a chooser portrait and as a plain loading-screen dancer,
 * handed out together through kCake, which has no intro.
 */
#include "names/cake.h"
#include "nibbleton/characters/cake_base.h"
#include "nibbleton/frame/cast/casting.h"

namespace nibbleton::cast {

using namespace cake::rig::dangao_guge;
namespace {

void lineUp(Node& stage, const FoodData& data) {
  auto& cake = onStage<CakeBase>(stage, {.animName = moves::dg_pahezihuxi}, {480, 258}, 0.7);
  // std::get throws std::bad_variant_access unless data holds a CakeData, so this lineUp fits only
  // a cake's record.
  cake.phaseTwoState(std::get<CakeData>(data));
  cake.happyWithLighting();
}

Portrait portrait(Node& animal) {
  auto& cake = inFrame<CakeBase>(animal, {.animName = moves::dg_hx1}, {53, 132}, 0.4);
  cake.phaseTwoState();
  return {cake, moves::dg_kxhuishou};
}

FoodCharacter& dancer(Node& scene) {
  return scene.add<CakeBase>(CakeBase::Def{.animName = moves::dg_tiaowu2, .plain = true});
}

}  // namespace

const Casting kCake{lineUp, portrait, {.add = dancer, .scaleNum = 0.4, .offsetY = 10}};

}  // namespace nibbleton::cast
