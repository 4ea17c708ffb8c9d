#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::jelly {

class Lid;

/// "jellyopen": four cups drop onto the table, the child peels their lids, and the jellies hop out and leave.
class OpenLayer : public StepLayer {
 public:
  IdleGuide& guide() { return guide_; }

  /// Only one jelly greets at a time. Tells whether the caller may.
  bool beginGreeting() { return !std::exchange(isGreeting_, true); }
  void endGreeting() { isGreeting_ = false; }
  void countGone();

 protected:
  void onRender() override;

 private:
  void showHowToOpen();

  std::vector<Ref<Lid>> lids_;
  IdleGuide guide_{*this, {.again = 2.47, .prompt = [this] { showHowToOpen(); }}};
  bool isGreeting_ = false;
  int gone_ = 0;
};

}  // namespace nibbleton::jelly
