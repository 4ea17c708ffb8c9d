#pragma once

#include <array>
#include <cstddef>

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

}  // namespace nibbleton
