#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace nibbleton {

/// The ten foods in playing order. The values are the food ids that a launch record may name.
enum class Food { jelly = 1, bread, cake, lollipop, doughnut, cookies, noodle, pizza, icecream, hamburg };

inline constexpr std::array kFoods{Food::jelly,   Food::bread,  Food::cake,  Food::lollipop, Food::doughnut,
                                   Food::cookies, Food::noodle, Food::pizza, Food::icecream, Food::hamburg};

constexpr int foodId(Food food) { return static_cast<int>(food); }

/// The food's place in a table of ten rows.
constexpr std::size_t foodIndex(Food food) { return static_cast<std::size_t>(food) - 1; }

/// The chains form a ring: after the hamburger comes the jelly again.
constexpr Food nextFood(Food food) { return kFoods[(foodIndex(food) + 1) % kFoods.size()]; }

/// The scene that opens the food's chain.
constexpr std::string_view firstScene(Food food) {
  constexpr std::array<std::string_view, kFoods.size()> kScenes{
      "jellyopen",   "breadopen",  "cakeopen",  "lollipopopen", "doughnutopen",
      "cookiesopen", "noodleopen", "pizzaopen", "icecreamopen", "hamburgopen"};
  return kScenes[foodIndex(food)];
}

}  // namespace nibbleton
