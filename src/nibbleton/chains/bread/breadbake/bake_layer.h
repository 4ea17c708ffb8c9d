#pragma once

#include "nibbleton/chains/bread/breadbake/toaster.h"
#include "sounds/bread.h"

namespace nibbleton::bread {

class Toast;

/// The second half of "breadbake": the toaster from close by. Each press of its button throws out a slice.
class BakeLayer : public StepLayer {
 public:
  /// Only one slice greets at a time.
  OneAtATime& hellos() { return hellos_; }
  /// A slice is on its way out.
  void bakeIsEnd();

 protected:
  void onRender() override;

 private:
  void loadMachine();
  void loadBread();
  void takeBread();
  void press();
  void release();
  void loadFingerGuide();

  Toaster machine_;
  std::vector<Ref<Toast>> bread_;  ///< Those still down in the toaster.
  Ref<Toast> nowBread_;            ///< The one that peeks out. While there is none the button is dead.
  SoundBag cries_{fx::jumpCry};
  IdleGuide guide_{*this, {.prompt = [this] { loadFingerGuide(); }}};
  OneAtATime hellos_;
  Countdown gone_;
};

}  // namespace nibbleton::bread
