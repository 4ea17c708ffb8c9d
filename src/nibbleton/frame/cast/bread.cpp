/*
 * Puts the breads on show as a finale trio, a chooser portrait and a loading-screen dancer, all
 * reached through kBread, whose null intro keeps them out of the intro.
 */
#include "names/bread.h"
#include "nibbleton/characters/bread_base.h"
#include "nibbleton/frame/cast/casting.h"

namespace nibbleton::cast {

using namespace bread::rig::tsn_guge;
namespace {

using Look = BreadBase::Look;

constexpr std::array<Vec2, 3> kPlaces{{{343.5, 223.2}, {612.5, 224.8}, {464.3, 168.2}}};

// The fox always dances in front.
void lineUp(Node& stage, const FoodData&) {
  // ids[i] goes to kPlaces[i], so 2 takes the third place in both orders and chance only swaps 1
  // and 3 between the first two.
  const std::array ids = stage.random().chance() ? std::array{1, 3, 2} : std::array{3, 1, 2};
  for (std::size_t i = 0; i < kPlaces.size(); ++i) {
    const std::string atlas = lineUpAtlasOf(Food::bread, BreadBase::rigOf(ids[i]));
    onStage<BreadBase>(stage, {.id = ids[i], .state = moves::tw, .look = Look::painted, .atlas = atlas},
                       kPlaces[i], 0.5);
  }
}

Portrait portrait(Node& animal) {
  const int id = animal.random().between(1, BreadBase::kKinds);
  auto& bread =
      inFrame<BreadBase>(animal, {.id = id, .state = moves::hx2, .look = Look::portrait}, {50, 115}, 1.0 / 3);
  // The kind is drawn at random, so the greeting's name is taken from the bread just made.
  return {bread, bread.prefixed(moves::kx)};
}

FoodCharacter& dancer(Node& scene) {
  return scene.add<BreadBase>(BreadBase::Def{.id = 1, .state = moves::kx});
}

}  // namespace

const Casting kBread{lineUp, portrait, {.add = dancer, .scaleNum = 1.0 / 3, .offsetY = -10}};

}  // namespace nibbleton::cast
