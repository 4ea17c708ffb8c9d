#pragma once

#include "nibbleton/toolkit/step.h"
#include "sounds/bread.h"

namespace nibbleton::bread {

class Animal;

/// "breadbutter": three slices come in turn, and the child cuts an animal's face out of each and paints it.
class ButterLayer : public DrawbaseLayer {
 public:
  ButterLayer();

 protected:
  void onRender() override;

 private:
  void loadBread();
  void loadCutter();
  void loadGuide();
  void switchState();
  void bringTray();
  void openDraw();
  void dryBreadEvent();
  void walkOut();

  std::vector<int> breadId_{1, 2, 3};  ///< Those still to come.
  Ref<Animal> bread_;
  Ref<Node> cutter_;
  SoundBag laughs_{fx::laugh};
  IdleGuide guide_{*this, {.prompt = [this] { loadGuide(); }}};
};

}  // namespace nibbleton::bread
