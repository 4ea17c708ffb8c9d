#pragma once

#include <array>
#include <map>
#include <vector>

#include "nibbleton/frame/cast/casting.h"

namespace nibbleton::intro {

/// The foods that walk into the square, in the order they are cast.
inline constexpr std::array kWalkers{Food::cookies, Food::lollipop, Food::icecream, Food::hamburg,
                                     Food::pizza};

/// The opening show: six foods walk into the town square, two of them tell of the party, and all dance.
class IntroLayer : public StepLayer {
 public:
  const std::map<Food, std::vector<cast::IntroPart>>& parts() const { return parts_; }

 protected:
  void onRender() override;

 private:
  void enterAfterAction();
  Action speak(Food speaker, Voice words);
  /// Has the food's characters play that move of their parts.
  Action cue(Food food, std::string cast::IntroPart::*move);
  void allHappy();

  std::map<Food, std::vector<cast::IntroPart>> parts_;
};

}  // namespace nibbleton::intro
