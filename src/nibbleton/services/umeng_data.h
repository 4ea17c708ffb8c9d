#pragma once

#include <string>
#include <string_view>

#include "nibbleton/services/food.h"

namespace zq {
class Host;
}

namespace nibbleton {

/// The countable moments. The value N is the event id "vkgt<N>", written with three digits.
enum class Event {
  playTapped = 1,
  introSkipped,
  chooserEntered,
  chooserPageTurned,
  foodTapped,         ///< One for each food.
  chainEntered = 15,  ///< One for each food.
  finaleEntered = 25,
  photoShown,
  finaleMovedOn,
  jellySlideEntered,
  jellySlideFinished,
  lollipopJarEntered,
  lollipopJarFinished,
  lollipopPenPicked,  ///< One for each of four pens.
  musicBoxArrived = 36,
  musicBoxFinished,
  cakePenPicked,  ///< One for each of four pens.
  pizzaCatchEntered = 42,
  pizzaCatchFinished,
  noodleBagEntered,
  noodleBagFinished,
  noodleCurlEntered,
  noodleCurlFinished,
  noodlePenPicked,  ///< One for each of four pens.
  doughnutDipEntered = 52,
  doughnutDipped,
  breadSpreadPicked,   ///< One for each of four pens.
  scoopUsed = 58,      ///< One for each of six scoops.
  accessoryUsed = 64,  ///< One for each of six accessories.
};

/// One of a family of events, counted from 1: `nth(Event::cakePenPicked, pen)`.
constexpr Event nth(Event family, int number) { return Event{static_cast<int>(family) + number - 1}; }
constexpr Event nth(Event family, Food food) { return nth(family, foodId(food)); }

/// An event that counts once, until the package's store is cleared.
struct FirstTime {
  std::string_view key;  ///< Of its flag in the store.
  Event event;
};

namespace flag {
inline constexpr FirstTime slideFirstEnterUmeng{"slideFirstEnterUmeng", Event::jellySlideEntered};
inline constexpr FirstTime slideFirstFinish{"slideFirstFinish", Event::jellySlideFinished};
inline constexpr FirstTime lollipopFirstOpen{"lollipopFirstOpen", Event::lollipopJarEntered};
inline constexpr FirstTime musicBoxFirst{"musicBoxFirst", Event::musicBoxArrived};
inline constexpr FirstTime musicBoxFirstOut{"musicBoxFirstOut", Event::musicBoxFinished};
inline constexpr FirstTime pizzaCollectEnter{"pizzaCollectEnter", Event::pizzaCatchEntered};
inline constexpr FirstTime pizzaCollectEnd{"pizzaCollectEnd", Event::pizzaCatchFinished};
inline constexpr FirstTime noodleFirstOpen{"noodleFirstOpen", Event::noodleBagEntered};
inline constexpr FirstTime noodleFirstOpenEnd{"noodleFirstOpenEnd", Event::noodleBagFinished};
inline constexpr FirstTime hotFirst{"hotFirst", Event::noodleCurlEntered};
inline constexpr FirstTime hotFirstEnd{"hotFirstEnd", Event::noodleCurlFinished};
inline constexpr FirstTime doughnutswimEnter{"doughnutswimEnter", Event::doughnutDipEntered};
inline constexpr FirstTime doughnutswimEnd{"doughnutswimEnd", Event::doughnutDipped};
}  // namespace flag

/// The names under which time in a chain is counted.
namespace pageName {
inline constexpr std::string_view jelly = "场景时长-Pottlewick-果冻界面";
inline constexpr std::string_view bread = "场景时长-Pottlewick-面包界面";
inline constexpr std::string_view lollipop = "场景时长-Pottlewick-棒棒糖界面";
inline constexpr std::string_view cookies = "场景时长-Pottlewick-饼干界面";
inline constexpr std::string_view noodle = "场景时长-Pottlewick-面条界面";
inline constexpr std::string_view intro = "场景时长-Pottlewick-开场动画";
}  // namespace pageName

/// The analytics facade. The scenes mark their moments with it, but events and pages are inert on purpose:
/// nothing about a child's play is sent, stored or logged.
class UmengData {
 public:
  explicit UmengData(zq::Host& host) : host_(host) {}

  void record(Event) const {}
  void recordBegin(std::string_view /*page*/) const {}
  void recordEnd(std::string_view /*page*/) const {}

  /// Passed on to the host, unless the shell has silenced its analytics.
  void ugStartLevel(std::string level, std::string desc) const;
  void ugFinishLevel(std::string level, std::string desc) const;

 private:
  zq::Host& host_;
};

}  // namespace nibbleton
