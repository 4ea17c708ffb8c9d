#include "names/cookies.h"
#include "nibbleton/characters/cookies_base.h"
#include "nibbleton/frame/cast/casting.h"

namespace nibbleton::cast {

using namespace cookies::rig::bg3_guge;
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
    cookie.play(cookie.isBrittle() ? cookie.prefixed("tw") : moves::twy1);
  }
}

Portrait portrait(Node& animal) {
  const int no = animal.random().between(1, CookiesBase::kCount);
  auto& cookie = inFrame<CookiesBase>(animal, {.no = no, .filled = true}, kRoundInFrame, 1);
  if (cookie.isBrittle()) cookie.setPosition(kBrittleInFrame);
  return {cookie, cookie.prefixed("zhaoshou")};
}

IntroPart enter(Node& square, int no, const Entrance& entrance, std::string_view dance) {
  auto& cookie = inWings<CookiesBase>(square, {.no = no}, entrance);
  walkIn(cookie, entrance, 2 * cookie.getBoneTime("zou"), cookie.prefixed("zou"), cookie.prefixed("huxi"));
  return {.character = cookie, .dance = cookie.prefixed(dance)};
}

std::vector<IntroPart> intro(Node& square) {
  return {enter(square, 2, kHeartsEntrance, "tw"), enter(square, 3, kRoundsEntrance, "tw1")};
}

}  // namespace

const Casting kCookies{.lineUp = lineUp, .portrait = portrait, .intro = intro};

}  // namespace nibbleton::cast
