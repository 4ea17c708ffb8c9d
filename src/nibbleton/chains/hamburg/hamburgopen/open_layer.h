#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::hamburg {

class Package;

/// "hamburgopen": two wrapped hamburgers drop onto the table, and the child tears their three flaps open.
class OpenLayer : public StepLayer {
 public:
  /// Puts the guide over the first package that is still closed, unless it has a place already.
  void loadGuideHand();
  void removeGuideHand();
  void openGuideTimer();
  void closeGuideTimer() { guide_.stopStandby(); }

  void countGone();

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;

 private:
  void showHowToOpen();

  std::vector<Ref<Package>> packages_;
  std::optional<Vec2> guideStart_;
  IdleGuide guide_{*this, {.prompt = [this] { showHowToOpen(); }}};
  Countdown gone_;
};

}  // namespace nibbleton::hamburg
