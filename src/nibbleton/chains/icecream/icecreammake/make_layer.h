/*
 * Declares a step whose progress is one phase value that starts at fruit, while the machine, the
 * ice cream and the bowl are held as Refs that its methods share.
 */
#pragma once

#include "nibbleton/services/records/icecream.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::icecream {

// Forward declarations are enough here, since the header names these types only inside Ref; code
// that reaches into them needs their full headers.
class Bowl;
class Machine;
class Waiter;

/// "icecreammake": the child fills a machine with five fruits and milk, and it drops five scoops in a bowl.
class MakeLayer : public StepLayer {
 public:
  explicit MakeLayer(IcecreamFruits data) : data_(data) {}

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;

 private:
  enum class Phase { fruit, milk, scoops };

  Drag::Definition lifting(double headroom);
  void addFruit(int no, Vec2 place);
  void offerFruit(Drag& drag);
  void pulseSomething();
  void takeMilk();
  void addMilk();
  void offerMilk(Drag& drag, Sprite& milk);
  void loadBowl();
  void moveMachineToMid();
  void makeScoops();
  void moveMachineBack();
  void bowlFlyToIcecream();
  void carryBowlOff();

  double standX() const;
  double wingsX() const;

  IcecreamFruits data_;
  Phase phase_ = Phase::fruit;
  Ref<Machine> machine_;
  Ref<Waiter> icecream_;
  Ref<Bowl> bowl_;
  size_t fruitsIn_ = 0;
  IdleGuide guide_{*this, {.again = 2, .prompt = [this] { pulseSomething(); }}};
};

}  // namespace nibbleton::icecream
