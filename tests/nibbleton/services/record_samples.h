/*
 * Builds good JSON for the foods listed in sample(), which the record tests read as it is, spoil
 * or mutate. Entries that repeat are written once and copied by times(), and hamburgStack() makes
 * both hamburgers from their stems. Tests compare single values with these samples, so a number
 * changed here has to be changed there too.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "nibbleton/services/food.h"

namespace nibbleton {

inline nlohmann::json times(int count, const char* entry) {
  return nlohmann::json(std::vector(std::size_t(count), nlohmann::json::parse(entry)));
}

// The layers run from pl5 down to pl1, so the fifth entry for "hb2_st_" puts hb2_st_xhs on
// hb2_st_pl1.
inline nlohmann::json hamburgStack(const std::string& stem) {
  nlohmann::json stack;
  for (const char* layer : {"pl5", "pl4", "pl3", "pl2", "pl1"}) {
    stack.push_back({{"boneName", stem + layer}, {"foodName", stem + "xhs"}});
  }
  return stack;
}

/// Good data, unlike the default, for each food that has any.
inline nlohmann::json sample(Food food) {
  switch (food) {
    case Food::jelly: return nlohmann::json::parse("[[6,6,6], [1,1,2], [3,2,1], [5,4,5]]");
    case Food::cake:
      return nlohmann::json::parse(R"([{"lineId": 2, "candleId": 4}, {"lineId": 1, "candleId": 1},
          {"lineId": 3, "candleId": 2}, {"lineId": 4, "candleId": 3}, {"lineId": 5, "candleId": 5}])");
    case Food::lollipop: return {{"colorHeed", times(6, "[0,4,0,1]")}, {"tieId", times(6, "9")}};
    case Food::doughnut:
      return nlohmann::json::parse(
          R"([{"carriageId": 3, "passengerId": 2}, {"carriageId": 1, "passengerId": 2},
          {"carriageId": 4, "passengerId": 1}, {"carriageId": 2, "passengerId": 4}])");
    case Food::pizza:
      return times(6, R"([{"oldBoneName": "ps1_sc3", "newBoneName": "ps1_sc3"},
          {"oldBoneName": "ps1_sc1", "newBoneName": "ps1_mg"}, {"oldBoneName": "ps1_sc2", "newBoneName": "ps1_x"}])");
    case Food::icecream:
      // The two balls spell their pictures with a short and a long path, and are expected to read
      // as scoops 6 and 1.
      return times(4, R"({"id": 2, "decorate": {"hat": {"imgName": "bjl_zs1"}}, "icecreamBall": [
          {"imgName": "icecream/decorate/ball/6.png"}, {"imgName": "/app/img/x2/icecream/decorate/ball/1.png"}]})");
    case Food::hamburg: return {hamburgStack("hb1_st_"), hamburgStack("hb2_st_")};
    default: return nullptr;
  }
}

}  // namespace nibbleton
