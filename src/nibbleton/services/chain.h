#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include "nibbleton/services/food.h"
#include "nibbleton/services/records/finale.h"

namespace nibbleton {

/// A scene's name as a template argument: `Step<"jellyopen">`.
template <std::size_t N>
struct SceneName {
  char text[N]{};
  consteval SceneName(const char (&name)[N]) { std::copy_n(name, N, text); }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

/// What a step takes or gives when it hands nothing over.
struct NoRecord {};

/// A record that only a launch record or the jump menu gives; the step before hands nothing over.
template <class Record>
struct OutsideOnly {};

/// One step of a chain: its scene, the record it is entered with, and the one that it hands to the next.
template <SceneName Name, class In = NoRecord, class Out = NoRecord>
struct Step {
  static constexpr std::string_view name = Name.view();
  using Takes = In;
  using Gives = Out;
};

namespace detail {

/// What a step takes: the record that its layer is made with, and the one that the step before hands it.
template <class Takes>
struct Taking {
  using Made = Takes;
  using Handed = Takes;
};
template <class Record>
struct Taking<OutsideOnly<Record>> {
  using Made = Record;
  using Handed = NoRecord;
};

/// Fails to compile, naming both steps, when the first hands the second something else than it takes.
template <class Before, class After>
consteval bool handsOver() {
  static_assert(std::is_same_v<typename Before::Gives, typename Taking<typename After::Takes>::Handed>,
                "a step must hand over the record that the next one takes");
  return true;
}

template <class... Steps, std::size_t... I>
consteval bool handsOverInOrder(std::index_sequence<I...>) {
  using List = std::tuple<Steps...>;
  return (handsOver<std::tuple_element_t<I, List>, std::tuple_element_t<I + 1, List>>() && ...);
}

}  // namespace detail

/// A food's steps in playing order. After the last comes the finale.
template <Food F, class... Steps>
struct ChainOf {
  static constexpr Food food = F;
  static constexpr std::array<std::string_view, sizeof...(Steps)> names{Steps::name...};
  using List = std::tuple<Steps...>;

  static_assert(std::is_same_v<typename std::tuple_element_t<0, List>::Takes, NoRecord>,
                "a chain is entered from the chooser, with no record");
  static_assert(detail::handsOverInOrder<Steps...>(std::make_index_sequence<sizeof...(Steps) - 1>()));
  static_assert(std::is_same_v<typename std::tuple_element_t<sizeof...(Steps) - 1, List>::Gives,
                               std::variant_alternative_t<foodIndex(F), FoodData>>,
                "the last step of a chain gives the finale its food's record");
};

/// The way into a scene, typed by the record that it is entered with. `after<"step">` gives the next one.
template <class Record>
struct SceneEntry {
  std::string_view scene;
};

/// The way from a chain's last step to its finale, typed by the food's record. `after<"step">` gives it.
template <class Record>
struct FinaleEntry {
  Food food;
};

}  // namespace nibbleton
