#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::cookies {

class Box;
class Lodger;

/// "cookiesopen": a box drops onto the tea table, the child slides it open and taps the four cookies out.
class OpenLayer : public StepLayer {
 public:
  IdleGuide& guide() { return guide_; }

  /// The box is open.
  void cookiesTouch();
  /// A cookie has been tapped, and waves no more to be noticed.
  void countTapped(Lodger& cookie);
  /// Only one tapped cookie greets at a time.
  OneAtATime& hellos() { return hellos_; }
  void countGone();

 protected:
  void onRender() override;

 private:
  void loadCookies();
  void loadBox();
  void cookiesShow();
  void standbyAction();
  void wave();

  Ref<Box> box_;
  std::vector<Ref<Lodger>> waiting_;  // By slot.
  IdleGuide guide_{*this, {.prompt = [this] { standbyAction(); }}};
  ActionHandle waveEnd_;
  OneAtATime hellos_;
  Countdown gone_;
};

}  // namespace nibbleton::cookies
