/*
 * Builds the menu of the quick scene: two stages of five chains, one column a chain. column pairs
 * a chain's step names with the labels it is passed and closes with the finale, so the labels must
 * follow the order of Chain::names.
 */
#include "nibbleton/frame/quick/menu.h"

#include <array>

#include "nibbleton/services/chains.h"

namespace nibbleton::quick {
namespace {

MenuRow finale(Food food, std::string label) {
  return {"happyending", std::move(label), FinaleRecord::of(food)};
}

/// The chain's steps in its list's order, one label a step, and its finale.
template <class Chain, class... Labels>
MenuColumn column(std::string finaleLabel, Labels... labels) {
  // The finale's label comes first and is not counted: Jelly passes four labels, three of them for
  // steps. A wrong count stops the build, but a wrong order does not.
  static_assert(sizeof...(Labels) == Chain::names.size(), "one label a step");
  const std::array<std::string, sizeof...(Labels)> texts{labels...};
  MenuColumn rows;
  for (std::size_t step = 0; step < texts.size(); ++step)
    rows.push_back({std::string(Chain::names[step]), texts[step]});
  rows.push_back(finale(Chain::food, std::move(finaleLabel)));
  return rows;
}

MenuColumn pizza() {
  MenuColumn rows = column<chains::Pizza>("激励", "披萨开场", "切食材", "接食材(快速)", "贴食材");
  // A step's index is also its row's, since column pushes the steps first and in order, with the
  // finale behind them.
  rows[StepNamed<"pizzacollect">::at.index].params = PizzaCollectParams{.moveSpeed = 250};
  return rows;
}

}  // namespace

std::vector<MenuStage> menuStages() {
  return {{"一",
           {column<chains::Jelly>("果冻跳舞", "果冻开盖", "果冻滑梯", "果冻喂食"),
            column<chains::Lollipop>("棒棒糖跳舞", "棒棒糖开盖", "棒棒糖上色", "棒棒糖带领结"),
            column<chains::Cake>("蛋糕激励", "蛋糕开场", "蛋糕diy", "蛋糕找蜡烛", "蛋糕点蜡烛"),
            column<chains::Cookies>("饼干激励", "饼干开包装", "饼干跳高", "饼干修补", "饼干夹心"),
            column<chains::Doughnut>("甜甜圈激励", "甜甜圈开场", "甜甜圈上色", "甜甜圈选车子", "甜甜圈过山车",
                                     "甜甜圈加彩珠")}},
          {"二",
           {column<chains::Bread>("面包激励", "面包开场", "切面包", "烤面包", "切割,涂奶油"),
            column<chains::Noodle>("面条激励", "面条开场", "面条泡澡", "面条吹干", "面条烫卷", "面条上色"),
            pizza(), column<chains::Icecream>("激励", "冰淇淋开场", "拿水果", "做冰淇淋球", "装饰"),
            column<chains::Hamburg>("激励", "汉堡开场", "择菜", "切番茄", "烤肉", "接食材")}}};
}

}  // namespace nibbleton::quick
