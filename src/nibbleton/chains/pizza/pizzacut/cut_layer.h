#pragma once

#include "nibbleton/chains/pizza/kinds.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::pizza {

class Flyer;
class Meter;

/// "pizzacut": a pizza throws foods into the sky, and the child slices thirty with a finger.
class CutLayer : public StepLayer {
 protected:
  void onRender() override;

 private:
  Flyer& addFood(int kind, Vec2 position, double scale);

  void throwingFood();
  void flyOpening(Flyer& food, double goalX);
  void endMiddleFlight(Flyer& food, Seconds flightTime);
  void loadHand();
  void moveScreen(Seconds time);
  void loadBlade();

  void startStream();
  void loadIngredients(double speed);
  void changeLevel();
  void finish();

  void cutAt(Vec2 point);
  void countSlice();

  Ref<Node> terrace_;
  Ref<ArmatureBase> pizza_;
  Ref<Meter> meter_;
  Ref<Node> hand_;
  std::vector<Ref<Flyer>> ingredients_;
  KindDice kinds_;
  /// The first three throws. It stays set after them, until the pace picks up.
  std::optional<ActionHandle> timer_;
  int hasFinishNum_ = 0;
  bool isGameOver_ = false;
};

}  // namespace nibbleton::pizza
