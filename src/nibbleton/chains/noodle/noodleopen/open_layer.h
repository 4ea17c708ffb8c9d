#pragma once

#include "nibbleton/physics/z_physics.h"
#include "nibbleton/toolkit/step.h"
#include "sounds/noodle.h"

namespace nibbleton::noodle {

class Jumper;
class TearStrip;

/// "noodleopen": a bag drops onto the table, the child tears it open and swipes its five noodles out.
class OpenLayer : public StepLayer {
 public:
  IdleGuide& guide() { return guide_; }

  /// Lets the noodle out of the bag, and the others roll into its place.
  void takeOut(Jumper& noodle);
  void countLanded();
  /// Only one landed noodle greets at a time.
  OneAtATime& hellos() { return hellos_; }
  void countGone();

 protected:
  void onRender() override;

 private:
  void loadBag();
  void loadNoodle();
  void bagEnter();
  void createWorld();
  void loadBagMouth();
  void standbyAction();
  void moveBag(const Action& action);

  ZPhysics physics_{*this};
  Ref<Sprite> bag_;
  Ref<Sprite> bagBack_;  // Not the bag's child: a noodle that jumps out passes between the two.
  Ref<Sprite> bagMouth_;
  Ref<Sprite> shade_;
  Ref<TearStrip> strip_;
  std::vector<Ref<Jumper>> inBag_;
  IdleGuide guide_{*this, {.prompt = [this] { standbyAction(); }}};
  SoundBag cheers_{fx::whoop};
  OneAtATime hellos_;
  int jumpNum_ = 0;
  Countdown gone_;
};

}  // namespace nibbleton::noodle
