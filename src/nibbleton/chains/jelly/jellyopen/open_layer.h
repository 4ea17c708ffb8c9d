#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::jelly {

class Lid;

/// "jellyopen": four cups drop onto the table, the child peels their lids, and the jellies hop out and leave.
class OpenLayer : public StepLayer {
 public:
  IdleGuide& guide() { return guide_; }

  /// Only one jelly greets at a time.
  OneAtATime& hellos() { return hellos_; }
  void countGone();

 protected:
  void onRender() override;

 private:
  void showHowToOpen();

  std::vector<Ref<Lid>> lids_;
  IdleGuide guide_{*this, {.again = 2.47, .prompt = [this] { showHowToOpen(); }}};
  OneAtATime hellos_;
  Countdown gone_;
};

}  // namespace nibbleton::jelly
