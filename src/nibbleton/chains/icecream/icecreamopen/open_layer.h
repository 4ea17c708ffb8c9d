#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::icecream {

class Sleeper;

/// "icecreamopen": the child opens a fridge and lets four ice creams out.
class OpenLayer : public StepLayer {
 public:
  void onPickUp();
  void onWalkOut(Sleeper& icecream);
  void countGone();

 protected:
  void onRender() override;

 private:
  void showHowToOpen();
  void onOpen();
  void openSayHelloTimer();

  std::vector<Ref<Sleeper>> icecreams_;  // Those not yet walking out.
  IdleGuide doorGuide_{*this, {.prompt = [this] { showHowToOpen(); }}};
  ActionHandle helloTimer_;
  Countdown gone_;
};

}  // namespace nibbleton::icecream
