#pragma once

#include "nibbleton/characters/food_character.h"

namespace nibbleton::intro {

/// The opening show: six foods walk into the town square, two of them tell of the party, and all dance.
class IntroLayer : public StepLayer {
 protected:
  void onRender() override;

 private:
  void enterAfterAction();
  void allHappy();
};

}  // namespace nibbleton::intro
