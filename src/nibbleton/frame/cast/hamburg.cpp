/*
 * Shows both hamburgs in the finale, one of the two in the chooser and the second alone in the
 * intro. perfectBody gets the party's HamburgData in the finale and no argument in the chooser.
 * kHamburg names no loading dancer.
 */
#include "names/hamburg.h"
#include "nibbleton/characters/hamburg_base.h"
#include "nibbleton/frame/cast/casting.h"

namespace nibbleton::cast {

using namespace hamburg::rig::hb2_dh;
namespace {

constexpr double kScale = 0.68;
// By id less one.
constexpr std::array<Vec2, 2> kPlaces{{{367, 185}, {600, 185}}};
constexpr std::array<Vec2, 2> kInFrame{{{54, 115}, {54, 110}}};

// A negative from starts it on the left: with an xOffset of 40, way gives -640 and walkIn moves it
// 640 to the right.
constexpr Entrance kEntrance{.end = {379.9, 185}, .from = -600, .scale = 0.85, .z = 10};

void lineUp(Node& stage, const FoodData& data) {
  for (const int id : {1, 2}) {
    auto& hamburg = onStage<HamburgBase>(stage, {.id = id}, kPlaces[id - 1], kScale);
    hamburg.dancing();
    hamburg.perfectBody(std::get<HamburgData>(data));
  }
}

Portrait portrait(Node& animal) {
  const int id = animal.random().between(1, 2);
  auto& hamburg = inFrame<HamburgBase>(
      animal, {.id = id, .state = hamburg::rig::hbn_dh::moves::hx4, .restsAfterDance = true},
      kInFrame[id - 1], kScale);
  hamburg.perfectBody();
  // The id is random here, so the shared move gets its prefix from the hamburg; intro fixes id 2
  // and can name the hb2 moves outright.
  return {hamburg, hamburg.prefixed(hamburg::rig::hbn_dh::moves::tw2)};
}

std::vector<IntroPart> intro(Node& square) {
  auto& hamburg = inWings<HamburgBase>(square, {.id = 2, .garnished = true}, kEntrance);
  walkIn(hamburg, kEntrance, 1.8, moves::hb2_zou1, moves::hb2_hx1);
  return {{.character = hamburg, .dance = moves::hb2_kx2, .talk = moves::hb2_sh, .rest = moves::hb2_hx1}};
}

}  // namespace

const Casting kHamburg{.lineUp = lineUp, .portrait = portrait, .intro = intro};

}  // namespace nibbleton::cast
