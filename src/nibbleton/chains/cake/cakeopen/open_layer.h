#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::cake {

/// "cakeopen": a gift box drops onto the table, the child pulls its lid off, and the cake jumps out.
class OpenLayer : public StepLayer {
 public:
  IdleGuide& guide() { return guide_; }

 protected:
  void onRender() override;

 private:
  void showHowToOpen();

  IdleGuide guide_{*this, {.prompt = [this] { showHowToOpen(); }}};
};

}  // namespace nibbleton::cake
