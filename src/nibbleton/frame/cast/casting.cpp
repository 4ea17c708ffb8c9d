#include "nibbleton/frame/cast/casting.h"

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

void walkIn(FoodCharacter& character, const Entrance& entrance, Seconds time, std::string walk,
            std::string rest) {
  character.play(walk);
  character.line(moveBy(time, {-entrance.way(character.screen()), 0}), character.playing(std::move(rest)));
}

}  // namespace nibbleton::cast
