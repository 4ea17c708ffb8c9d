/*
 * Casts the lollipops for the finale, the chooser, the loading screen and the intro. dress applies
 * a LollipopData, which the finale takes from its record and the chooser from a default one. The
 * loading dancer and the one in the intro are drawn from the first three ids and go undressed.
 */
#include "names/lollipop.h"
#include "nibbleton/characters/lollipop_base.h"
#include "nibbleton/frame/cast/casting.h"

namespace nibbleton::cast {

using namespace lollipop::rig::bbt_dh;
namespace {

constexpr int kHeadShapes = 3;
constexpr int kBackRow = 3;
constexpr std::array<Vec2, 6> kPlaces{
    {{290.5, 236.9}, {483.9, 236.9}, {669, 236.9}, {344.1, 146.7}, {622.6, 146.7}, {479.1, 114.4}}};

constexpr Entrance kEntrance{.end = {676.1, 347.7}, .from = 440, .scale = 0.55, .z = 4};

void dress(LollipopBase& lollipop, const LollipopData& data) {
  lollipop.changeHeadColor();
  lollipop.changeColorHeed(data);
  lollipop.changeTie(data);
}

void lineUp(Node& stage, const FoodData& data) {
  std::array ids{1, 2, 3, 4, 5, 6};
  stage.random().shuffle(ids);
  // no is the place and ids[no - 1] the shuffled lollipop on it. Places 1 to 3 get tw1 and 4 to 6
  // get tw2, so reordering kPlaces also changes which spot does which dance.
  for (int no = 1; no <= std::ssize(kPlaces); ++no) {
    const LollipopBase::Def def{
        .animName = no <= kBackRow ? moves::bbtcz_tw1 : moves::bbtcz_tw2, .id = ids[no - 1], .no = no};
    dress(onStage<LollipopBase>(stage, def, kPlaces[no - 1], 0.7), std::get<LollipopData>(data));
  }
}

Portrait portrait(Node& animal) {
  const int id = animal.random().between(1, kPlaces.size());
  auto& lollipop =
      inFrame<LollipopBase>(animal, {.animName = moves::bbtcz_hx1, .id = id, .no = id}, {50, 122}, 0.55);
  lollipop.hideShade();
  dress(lollipop, {});
  return {lollipop, moves::bbtcz_dzh};
}

FoodCharacter& dancer(Node& scene) {
  // A reference into the game's data: the first call draws an id from 1 to 3 and stores it there,
  // and later calls find it set, so the same lollipop comes back for as long as the entry stays.
  std::optional<int>& id = gameOf(scene).data().loadingLollipop;
  if (!id) id = scene.random().between(1, kHeadShapes);
  auto& lollipop = scene.add<LollipopBase>(LollipopBase::Def{.animName = moves::bbtcz_tw1, .id = *id});
  lollipop.hideTrimmings();
  lollipop.hideShade();
  return lollipop;
}

// LollipopBase has its own walk, so walkIn is not used. inWings still sets the start, and walk is
// given half the way: on a screen with no margin, 440 / 2 = 220.
std::vector<IntroPart> intro(Node& square) {
  const int id = square.random().between(1, kHeadShapes);
  auto& lollipop = inWings<LollipopBase>(
      square, {.animName = moves::bbt_hx1, .id = id, .no = id, .walksPlain = true}, kEntrance);
  // It keeps its shadow, which it needs up at the back of the square to stand on the cobbles.
  lollipop.walk(2, Side::left, kEntrance.way(square.screen()) / 2);
  return {{.character = lollipop, .dance = moves::bbtcz_kx, .loopsDance = true}};
}

}  // namespace

const Casting kLollipop{lineUp, portrait, {.add = dancer, .scaleNum = 0.65, .offsetY = 15}, intro};

}  // namespace nibbleton::cast
