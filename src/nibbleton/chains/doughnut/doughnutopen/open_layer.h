#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::doughnut {

class Jumper;

/// "doughnutopen": four covered plates drop onto the counter. The child lifts each lid and taps the doughnut
/// under it, which jumps down and leaves.
class OpenLayer : public StepLayer {
 public:
  void openGuideTimer();
  void closeGuideTimer() { lidGuide_.stopStandby(); }
  /// The uncovered doughnuts call out only once every lid is off.
  void openSayHelloTimer();

  void noteUncovered(Jumper& doughnut);
  void noteTapped(Jumper& doughnut);
  void countGone();

 protected:
  void onRender() override;

 private:
  using Jumpers = std::vector<Ref<Jumper>>;

  void showHowToOpen();
  void sayHello();
  Jumper* pickAnother(Jumpers& doughnuts);

  Jumpers doughnutsInsideTheLid_;
  Jumpers doughnuts_;  ///< Uncovered, and waiting for a tap.
  Ref<Jumper> lastDoughnut_;
  IdleGuide lidGuide_{*this, {.wait = 3, .again = 3, .prompt = [this] { showHowToOpen(); }}};
  IdleGuide helloGuide_{*this, {.wait = 3, .again = 3, .prompt = [this] { sayHello(); }}};
  Countdown gone_;
};

}  // namespace nibbleton::doughnut
