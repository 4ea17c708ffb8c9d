/*
 * Shows jellies whose colour and fruit go by one id. lineUp hands out the four ids in random
 * order, portrait draws one, and both pass through dress. The loading dancer skips that and keeps
 * what its Def gives.
 */
#include "names/jelly.h"
#include "nibbleton/characters/jelly_base.h"
#include "nibbleton/frame/cast/casting.h"

namespace nibbleton::cast {
namespace {

using namespace jelly::rig::gd_sg1;

constexpr std::array<Vec2, 4> kPlaces{{{271.4, 200.3}, {490.4, 263.9}, {490.4, 134.7}, {683.8, 200.1}}};

void dress(JellyBase& jelly, int colorId, const JellyData& data) {
  jelly.setColor(colorId);
  jelly.setFruit(colorId, data);
}

void lineUp(Node& stage, const FoodData& data) {
  std::array colorIds{1, 2, 3, 4};
  // Shuffled rather than drawn one by one, so each colour appears exactly once among the four.
  stage.random().shuffle(colorIds);
  for (std::size_t i = 0; i < kPlaces.size(); ++i) {
    dress(onStage<JellyBase>(stage, {.animName = moves::gd_tw}, kPlaces[i], 1), colorIds[i],
          std::get<JellyData>(data));
  }
}

Portrait portrait(Node& animal) {
  auto& jelly = inFrame<JellyBase>(animal, {.animName = moves::gd_chi_sghx}, {53, 90}, 0.7);
  // The empty braces make a default JellyData, so the chooser's fruit does not come from a
  // finished party.
  dress(jelly, animal.random().between(1, 4), {});
  return {jelly, moves::gd_zs};
}

FoodCharacter& dancer(Node& scene) { return scene.add<JellyBase>(JellyBase::Def{.animName = moves::gd_tw}); }

}  // namespace

const Casting kJelly{lineUp, portrait, {.add = dancer, .scaleNum = 0.8, .offsetY = -10}};

}  // namespace nibbleton::cast
