#pragma once

#include "nibbleton/toolkit/step.h"
#include "sounds/bread.h"

namespace nibbleton::bread {

class CutSlice;

/// "breadcut": the loaf lies down on the board, the child makes five cuts, and six slices walk away.
class CutLayer : public StepLayer {
 protected:
  void onRender() override;

 private:
  void loadBread();
  /// A laugh from the bag, cut off when a walk has gone on a while.
  void walkingVoice();
  void breadSlice();
  Sprite& addOnBoard(const std::string& image);
  void loadCutLine(int cut);
  void cutFinish(int cut);
  CutSlice& loadSmallBread(int piece);
  void afterTurning(CutSlice& slice, int piece);
  void sendOff(CutSlice& slice);

  std::vector<Ref<Sprite>> slice_;
  Ref<Sprite> inside_;
  SoundBag laughs_{fx::laugh};
  Countdown gone_;
};

}  // namespace nibbleton::bread
