#pragma once

#include "nibbleton/chains/bread/breadbake/rider.h"
#include "nibbleton/chains/bread/breadbake/toaster.h"

namespace nibbleton::bread {

/// The first half of "breadbake": five slices come in turn, and a tap sends each down the slide into the
/// toaster. An iris then leads to the `BakeLayer`.
class SlideLayer : public StepLayer {
 public:
  IdleGuide& guide() { return guide_; }
  /// A slice has begun to drop into the toaster.
  void isEnding();
  void showCrumbs(Vec2 position);

 protected:
  void onRender() override;

 private:
  void loadMachine();
  void loadBread();
  void invite();
  void gulp();
  void bakeScene();

  Toaster machine_;
  Ref<Rider> bread_;
  std::vector<Rider::Path> actionId_;
  int jumpFinish_ = 0;
  IdleGuide guide_{*this, {.prompt = [this] { invite(); }}};
};

}  // namespace nibbleton::bread
