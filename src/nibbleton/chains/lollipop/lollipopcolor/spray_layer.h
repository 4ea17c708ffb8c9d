#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::lollipop {

class BottleTray;
class Sitter;

/// "lollipopcolor": the lollipops come in two groups of three. The child sprays their heads and then shakes
/// sprinkles onto them.
class SprayLayer : public DrawbaseLayer {
 public:
  SprayLayer();

  /// The three that are on stage, from the left.
  const std::vector<Ref<Sitter>>& group() const { return group_; }
  LollipopData& data() { return data_; }

  void onPainted();
  void onSprinkled();
  void onWalkingOff();

 protected:
  void onRender() override;
  void handleTouchBeganLogic() override;

 private:
  SlidingTray::Definition tray() const;
  void walkIn();
  void loadGuns();
  void closeSprayedEyes();
  void saveHeads();
  void startColorHeed();
  void loadBottles();

  LollipopData data_{.colorHeed = {}};
  std::vector<int> lollipopId_{1, 2, 3, 4, 5, 6};  // Those still to come.
  std::vector<Ref<Sitter>> group_;
  Ref<BottleTray> bottles_;
  ActionHandle eyeCheck_;
  int part_ = 0;
  Countdown gone_;  // Of the group that sits now.
};

}  // namespace nibbleton::lollipop
