#pragma once

#include <tuple>

#include "nibbleton/services/chain.h"
#include "nibbleton/services/records/finale.h"

// Every chain in one place: its scenes build from these lists, its steps find their successors in them, and
// the chooser, the jump menu and the tests read them.

namespace nibbleton::chains {

using Jelly =
    ChainOf<Food::jelly, Step<"jellyopen">, Step<"jellyslide">, Step<"jellyfeed", NoRecord, JellyData>>;

using Bread = ChainOf<Food::bread, Step<"breadopen">, Step<"breadcut">, Step<"breadbake">,
                      Step<"breadbutter", NoRecord, BreadData>>;

using Cake = ChainOf<Food::cake, Step<"cakeopen">, Step<"cakediy">, Step<"cakefind">,
                     Step<"cakelighting", NoRecord, CakeData>>;

using Lollipop = ChainOf<Food::lollipop, Step<"lollipopopen">, Step<"lollipopcolor", NoRecord, LollipopData>,
                         Step<"lollipoptie", LollipopData, LollipopData>>;

using Doughnut = ChainOf<Food::doughnut, Step<"doughnutopen">, Step<"doughnutswim", NoRecord, DoughnutColors>,
                         Step<"doughnutchoose", DoughnutColors, DoughnutData>,
                         Step<"doughnutrollercoaster", DoughnutData, DoughnutData>,
                         Step<"doughnutsugar", DoughnutData, DoughnutData>>;

using Cookies = ChainOf<Food::cookies, Step<"cookiesopen">, Step<"cookiesjump">, Step<"cookiesrepair">,
                        Step<"cookiessandwich", NoRecord, CookiesData>>;

using Noodle = ChainOf<Food::noodle, Step<"noodleopen">, Step<"noodlebath">, Step<"noodleblowdry">,
                       Step<"noodlehot">, Step<"noodlecolor", NoRecord, NoodleData>>;

using Pizza =
    ChainOf<Food::pizza, Step<"pizzaopen">, Step<"pizzacut">,
            Step<"pizzacollect", OutsideOnly<PizzaCollectParams>>, Step<"pizzaadd", NoRecord, PizzaData>>;

using Icecream =
    ChainOf<Food::icecream, Step<"icecreamopen">, Step<"icecreamfruit", NoRecord, IcecreamFruits>,
            Step<"icecreammake", IcecreamFruits, IcecreamFruits>,
            Step<"icecreamdecorate", IcecreamFruits, IcecreamData>>;

using Hamburg = ChainOf<Food::hamburg, Step<"hamburgopen">, Step<"hamburgtrim">, Step<"hamburgcut">,
                        Step<"hamburgbbq">, Step<"hamburgadd", NoRecord, HamburgData>>;

/// In food order.
using All = std::tuple<Jelly, Bread, Cake, Lollipop, Doughnut, Cookies, Noodle, Pizza, Icecream, Hamburg>;

}  // namespace nibbleton::chains

namespace nibbleton {

namespace detail {
template <std::size_t... I>
constexpr bool inFoodOrder(std::index_sequence<I...>) {
  return ((std::tuple_element_t<I, chains::All>::food == kFoods[I]) && ...);
}
}  // namespace detail
static_assert(std::tuple_size_v<chains::All> == kFoods.size() &&
              detail::inFoodOrder(std::make_index_sequence<kFoods.size()>()));

namespace detail {

struct Place {
  std::size_t chain = 0;
  std::size_t index = 0;
};

/// Every step's name and place.
inline constexpr auto kPlaces = []<std::size_t... C>(std::index_sequence<C...>) {
  std::array<std::pair<std::string_view, Place>, (std::tuple_element_t<C, chains::All>::names.size() + ...)>
      places{};
  std::size_t next = 0;
  const auto add = [&](std::size_t chain, const auto& names) {
    for (std::size_t index = 0; index < names.size(); ++index)
      places[next++] = {names[index], {chain, index}};
  };
  (add(C, std::tuple_element_t<C, chains::All>::names), ...);
  return places;
}
(std::make_index_sequence<kFoods.size()>());

consteval bool namesDiffer() {
  for (std::size_t one = 0; one < kPlaces.size(); ++one) {
    for (std::size_t other = one + 1; other < kPlaces.size(); ++other) {
      if (kPlaces[one].first == kPlaces[other].first) return false;
    }
  }
  return true;
}
static_assert(namesDiffer(), "no two steps share a name");

/// Not constexpr: reaching it while compiling is the error.
inline void noStepOfThisName() {}

/// Not consteval, which clang 14 refuses in a template's static member; `StepNamed::at` is constant all the
/// same.
constexpr Place placeOf(std::string_view name) {
  for (const auto& [step, place] : kPlaces) {
    if (step == name) return place;
  }
  noStepOfThisName();
  return {};
}

}  // namespace detail

/// A step of one of the chains, by name. A name that none has does not compile.
template <SceneName Name>
struct StepNamed {
  static constexpr detail::Place at = detail::placeOf(Name.view());
  using Chain = std::tuple_element_t<at.chain, chains::All>;
  using Step = std::tuple_element_t<at.index, typename Chain::List>;
  static constexpr bool last = at.index + 1 == Chain::names.size();
};

namespace detail {
template <SceneName Name>
constexpr auto successorOf() {
  using At = StepNamed<Name>;
  using Gives = typename At::Step::Gives;
  if constexpr (At::last)
    return FinaleEntry<Gives>{At::Chain::food};
  else
    return SceneEntry<Gives>{At::Chain::names[At::at.index + 1]};
}
}  // namespace detail

/// The way from a step to the next of its chain, `Tools::whiteEnterScene(after<"jellyopen">, *this)`, or from
/// its last step to the finale, `game().enterFinale(after<"jellyfeed">, eaten_)`.
template <SceneName Name>
inline constexpr auto after = detail::successorOf<Name>();

/// The way into the food's chain, from the chooser or the finale.
constexpr SceneEntry<NoRecord> chainEntry(Food food) {
  return [food]<std::size_t... I>(std::index_sequence<I...>) {
    return SceneEntry<NoRecord>{
        std::array{std::tuple_element_t<I, chains::All>::names[0]...}[foodIndex(food)]};
  }
  (std::make_index_sequence<kFoods.size()>());
}

}  // namespace nibbleton
