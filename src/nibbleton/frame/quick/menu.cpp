#include "nibbleton/frame/quick/menu.h"

#include "nibbleton/services/records/finale.h"

namespace nibbleton::quick {
namespace {

MenuRow finale(Food food, std::string label) {
  return {"happyending", std::move(label), FinaleRecord::of(food)};
}

}  // namespace

std::vector<MenuStage> menuStages() {
  return {{"一",
           {{{"jellyopen", "果冻开盖"},
             {"jellyslide", "果冻滑梯"},
             {"jellyfeed", "果冻喂食"},
             finale(Food::jelly, "果冻跳舞")},
            {{"lollipopopen", "棒棒糖开盖"},
             {"lollipopcolor", "棒棒糖上色"},
             {"lollipoptie", "棒棒糖带领结"},
             finale(Food::lollipop, "棒棒糖跳舞")},
            {{"cakeopen", "蛋糕开场"},
             {"cakediy", "蛋糕diy"},
             {"cakefind", "蛋糕找蜡烛"},
             {"cakelighting", "蛋糕点蜡烛"},
             finale(Food::cake, "蛋糕激励")},
            {{"cookiesopen", "饼干开包装"},
             {"cookiesjump", "饼干跳高"},
             {"cookiesrepair", "饼干修补"},
             {"cookiessandwich", "饼干夹心"},
             finale(Food::cookies, "饼干激励")},
            {{"doughnutopen", "甜甜圈开场"},
             {"doughnutswim", "甜甜圈上色"},
             {"doughnutchoose", "甜甜圈选车子"},
             {"doughnutrollercoaster", "甜甜圈过山车"},
             {"doughnutsugar", "甜甜圈加彩珠"},
             finale(Food::doughnut, "甜甜圈激励")}}},
          {"二",
           {{{"breadopen", "面包开场"},
             {"breadcut", "切面包"},
             {"breadbake", "烤面包"},
             {"breadbutter", "切割,涂奶油"},
             finale(Food::bread, "面包激励")},
            {{"noodleopen", "面条开场"},
             {"noodlebath", "面条泡澡"},
             {"noodleblowdry", "面条吹干"},
             {"noodlehot", "面条烫卷"},
             {"noodlecolor", "面条上色"},
             finale(Food::noodle, "面条激励")},
            {{"pizzaopen", "披萨开场"},
             {"pizzacut", "切食材"},
             {"pizzacollect", "接食材(快速)", PizzaCollectParams{.moveSpeed = 250}},
             {"pizzaadd", "贴食材"},
             finale(Food::pizza, "激励")},
            {{"icecreamopen", "冰淇淋开场"},
             {"icecreamfruit", "拿水果"},
             {"icecreammake", "做冰淇淋球"},
             {"icecreamdecorate", "装饰"},
             finale(Food::icecream, "激励")},
            {{"hamburgopen", "汉堡开场"},
             {"hamburgtrim", "择菜"},
             {"hamburgcut", "切番茄"},
             {"hamburgbbq", "烤肉"},
             {"hamburgadd", "接食材"},
             finale(Food::hamburg, "激励")}}}};
}

}  // namespace nibbleton::quick
