#include "nibbleton/frame/cast/casting.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace nibbleton::cast {

const Casting& castingOf(Food food) {
  static constexpr Casting kAbsent;
  switch (food) {
    case Food::jelly: return kJelly;
    case Food::bread: return kBread;
    case Food::cake: return kCake;
    case Food::doughnut: return kDoughnut;
    case Food::noodle: return kNoodle;
    case Food::pizza: return kPizza;
    case Food::hamburg: return kHamburg;
    case Food::icecream: return kIcecream;
    case Food::cookies: return kCookies;
    case Food::lollipop: return kLollipop;
    default: return kAbsent;
  }
}

const std::vector<std::string>& rigsOf(Food food) {
  static const std::map<Food, std::vector<std::string>> kRigs{
      {Food::jelly, {"bone/jelly/gd_sg1"}},
      {Food::bread, {"bone/bread/ts1_guge", "bone/bread/ts2_guge", "bone/bread/ts3_guge"}},
      {Food::cake, {"bone/cake/dangao_guge"}},
      {Food::lollipop, {"bone/lollipop/bbt_dh"}},
      {Food::doughnut, {"bone/doughnut/ttq_dh"}},
      {Food::cookies, {"bone/cookies/bg1_guge", "bone/cookies/bg2_guge", "bone/cookies/bg3_guge"}},
      {Food::noodle, {"bone/noodle/mt_j_dh"}},
      {Food::pizza, {"bone/pizza/ps"}},
      {Food::icecream, {"bone/icecream/bjl_guge"}},
      {Food::hamburg, {"bone/hamburg/hb1_dh", "bone/hamburg/hb2_dh"}},
  };
  return kRigs.at(food);
}

std::vector<std::string> rigsOf(std::span<const Food> foods) {
  std::vector<std::string> rigs;
  for (const Food food : foods) std::ranges::copy(rigsOf(food), std::back_inserter(rigs));
  return rigs;
}

// The three bread dancers' pictures are the largest of any finale, yet there they mostly show at half the
// size of the close-ups they are drawn for: on a display of up to 1920 x 1080 they are halved.
std::string lineUpAtlasOf(Food food, const std::string& rig) {
  return rig + (food == Food::bread ? ".png@0.5" : ".png");
}

void walkIn(FoodCharacter& character, const Entrance& entrance, Seconds time, const std::string& walk,
            const std::string& rest) {
  character.play(walk);
  character.line(moveBy(time, {-entrance.way(character.screen()), 0}), character.playing(rest));
}

}  // namespace nibbleton::cast
