/*
 * Fills all four roles for the ice cream: four dancers in the finale, a random one in the chooser,
 * a loading-screen dancer and a walk into the intro. Both finale and chooser call perfectBody, the
 * first with the party's record and the second without one.
 */
#include "names/icecream.h"
#include "nibbleton/characters/icecream_base.h"
#include "nibbleton/frame/cast/casting.h"

namespace nibbleton::cast {

using namespace icecream::rig::bjl_guge;
namespace {

constexpr std::array<Vec2, 4> kPlaces{{{240, 256}, {407, 203}, {555, 273}, {705, 227}}};

constexpr Entrance kEntrance{.end = {217.7, 390.8}, .from = -380, .scale = 0.8, .z = 5};

void lineUp(Node& stage, const FoodData& data) {
  for (const auto& [id, place] : numbered(kPlaces)) {
    auto& icecream = onStage<IcecreamBase>(stage, {.id = id}, place, 0.68);
    icecream.dancing();
    icecream.perfectBody(std::get<IcecreamData>(data));
  }
}

Portrait portrait(Node& animal) {
  // The upper bound follows kPlaces, so a fifth place would also let id 5 be drawn here.
  const int id = animal.random().between(1, kPlaces.size());
  auto& icecream = inFrame<IcecreamBase>(animal, {.animName = moves::bjl_hx1, .id = id}, {53, 207}, 0.7);
  icecream.perfectBody();
  icecream.selectState();
  return {icecream, moves::bjl_dzh};
}

FoodCharacter& dancer(Node& scene) {
  return scene.add<IcecreamBase>(IcecreamBase::Def{.animName = moves::bjl_tw2});
}

std::vector<IntroPart> intro(Node& square) {
  auto& icecream = inWings<IcecreamBase>(square, {}, kEntrance);
  // The whole way takes one second, so a wider screen makes the walk faster, not longer.
  walkIn(icecream, kEntrance, 1, moves::bjl_zou2, moves::bjl_hx1);
  return {{.character = icecream, .dance = moves::bjl_tw3}};
}

}  // namespace

const Casting kIcecream{lineUp, portrait, {.add = dancer, .scaleNum = 0.7, .offsetY = 85}, intro};

}  // namespace nibbleton::cast
