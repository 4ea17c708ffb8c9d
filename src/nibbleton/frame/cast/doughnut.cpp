/*
 * Shows doughnuts coloured by passenger id: four in the finale from the party's record, one in the
 * chooser picked from a default record, and one on the loading screen with no colour given.
 */
#include "names/doughnut.h"
#include "nibbleton/characters/doughnut_base.h"
#include "nibbleton/frame/cast/casting.h"

namespace nibbleton::cast {

using namespace doughnut::rig::ttq_dh;
namespace {

constexpr std::array<Vec2, 4> kPlaces{{{304, 168}, {468, 235}, {485, 120}, {657, 165}}};

void lineUp(Node& stage, const FoodData& data) {
  // Read by the index of each place, so passengers needs at least four entries, one for each of
  // kPlaces.
  const auto& passengers = std::get<DoughnutData>(data).passengers;
  for (std::size_t i = 0; i < kPlaces.size(); ++i) {
    onStage<DoughnutBase>(stage, {.animName = moves::ttqcs_tw, .colorId = passengers[i].passengerId},
                          kPlaces[i], 1);
  }
}

Portrait portrait(Node& animal) {
  // The temporary DoughnutData lasts only until this statement ends, so the id is copied out here
  // rather than a reference kept.
  const int colorId = animal.random().pick(DoughnutData{}.passengers).passengerId;
  return {inFrame<DoughnutBase>(animal, {.animName = moves::ttqcz_huxi, .colorId = colorId}, {50, 120}, 1.2),
          moves::ttqcz_sskx};
}

FoodCharacter& dancer(Node& scene) {
  return scene.add<DoughnutBase>(DoughnutBase::Def{.animName = moves::ttq_huishou2});
}

}  // namespace

const Casting kDoughnut{lineUp, portrait, {.add = dancer, .scaleNum = 1.2}};

}  // namespace nibbleton::cast
