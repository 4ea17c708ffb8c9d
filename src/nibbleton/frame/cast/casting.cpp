/*
 * Finds how a food is shown and which rigs it wears, and holds helpers that the casts share.
 * castingOf picks from constants defined one per food, while rigsOf answers from its own table, so
 * a new food has to be entered in both. walkIn finishes what inWings began, taking a character
 * from its start to its place.
 */
#include "nibbleton/frame/cast/casting.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "names/bread.h"
#include "names/cake.h"
#include "names/cookies.h"
#include "names/doughnut.h"
#include "names/hamburg.h"
#include "names/icecream.h"
#include "names/jelly.h"
#include "names/lollipop.h"
#include "names/noodle.h"
#include "names/pizza.h"

namespace nibbleton::cast {

const Casting& castingOf(Food food) {
  // Static, so the returned reference stays good; its function pointers are all null, which
  // callers must test before calling.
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
      {Food::jelly, {jelly::rig::gd_sg1::file}},
      {Food::bread, {bread::rig::ts1_guge::file, bread::rig::ts2_guge::file, bread::rig::ts3_guge::file}},
      {Food::cake, {cake::rig::dangao_guge::file}},
      {Food::lollipop, {lollipop::rig::bbt_dh::file}},
      {Food::doughnut, {doughnut::rig::ttq_dh::file}},
      {Food::cookies,
       {cookies::rig::bg1_guge::file, cookies::rig::bg2_guge::file, cookies::rig::bg3_guge::file}},
      {Food::noodle, {noodle::rig::mt_j_dh::file}},
      {Food::pizza, {pizza::rig::ps::file}},
      {Food::icecream, {icecream::rig::bjl_guge::file}},
      {Food::hamburg, {hamburg::rig::hb1_dh::file, hamburg::rig::hb2_dh::file}},
  };
  // Throws std::out_of_range for a food without a row, where castingOf would fall back on kAbsent.
  return kRigs.at(food);
}

std::vector<std::string> rigsOf(std::span<const Food> foods) {
  std::vector<std::string> rigs;
  // Appends without merging, so a food listed twice gives its rigs twice.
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
  // Takes off the way that inWings added: with from 600 and an xOffset of 50, the character starts
  // 650 to the right and moves by -650. Both must get the same entrance, or it stops off its mark.
  character.line(moveBy(time, {-entrance.way(character.screen()), 0}), character.playing(rest));
}

}  // namespace nibbleton::cast
