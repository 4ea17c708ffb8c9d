/*
 * Stages four filled cookies in the finale, draws one for the chooser and sends two into the
 * intro. Whether a cookie is brittle is asked of it once made, and settles its finale move and its
 * place in the chooser's frame. kCookies names no loading dancer, so cookies stay off the loading
 * screen.
 */
#include "names/cookies.h"
#include "nibbleton/characters/cookies_base.h"
#include "nibbleton/frame/cast/casting.h"

namespace nibbleton::cast {

using namespace cookies::rig::bgn_guge;
namespace {

constexpr double kScale = 1.2;
constexpr std::array<Vec2, CookiesBase::kCount> kPlaces{
    {{261.4, 200.3}, {490.4, 263.9}, {490.4, 134.7}, {683.8, 200.1}}};
constexpr Vec2 kBrittleInFrame{56, 105}, kRoundInFrame{50, 118};
constexpr Entrance kHeartsEntrance{.end = {502.9, 294.6}, .from = 600, .z = 7};
constexpr Entrance kRoundsEntrance{.end = {754.9, 238.9}, .from = 400, .z = 8};

void lineUp(Node& stage, const FoodData&) {
  std::vector numbers{1, 2, 3, 4};
  stage.random().shuffle(numbers);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    auto& cookie = onStage<CookiesBase>(stage, {.no = numbers[i], .filled = true}, kPlaces[i], kScale);
    // The round ones take a move named in full from the bg3 rig, while the brittle ones put their
    // own prefix to a shared name.
    cookie.play(cookie.isBrittle() ? cookie.prefixed(moves::tw) : cookies::rig::bg3_guge::moves::twy1);
  }
}

Portrait portrait(Node& animal) {
  const int no = animal.random().between(1, CookiesBase::kCount);
  auto& cookie = inFrame<CookiesBase>(animal, {.no = no, .filled = true}, kRoundInFrame, 1);
  // It was put at the round place first, since isBrittle can be asked only of a finished cookie.
  if (cookie.isBrittle()) cookie.setPosition(kBrittleInFrame);
  return {cookie, cookie.prefixed(moves::zhaoshou)};
}

IntroPart enter(Node& square, int no, const Entrance& entrance, MoveEnding dance) {
  auto& cookie = inWings<CookiesBase>(square, {.no = no}, entrance);
  // The time to arrive is twice what getBoneTime gives for the walking move, so a changed
  // animation changes the walking speed too.
  walkIn(cookie, entrance, 2 * cookie.getBoneTime(moves::zou), cookie.prefixed(moves::zou),
         cookie.prefixed(moves::huxi));
  return {.character = cookie, .dance = cookie.prefixed(dance)};
}

std::vector<IntroPart> intro(Node& square) {
  return {enter(square, 2, kHeartsEntrance, moves::tw), enter(square, 3, kRoundsEntrance, moves::tw1)};
}

}  // namespace

const Casting kCookies{.lineUp = lineUp, .portrait = portrait, .intro = intro};

}  // namespace nibbleton::cast
