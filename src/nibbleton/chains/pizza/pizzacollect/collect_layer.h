#pragma once

#include "nibbleton/chains/pizza/kinds.h"
#include "nibbleton/services/records/pizza.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::pizza {

class Catcher;
class Ingredient;
class Meter;

/// "pizzacollect": sliced foods fall in four lanes, and the child moves a pizza under them. Four catches
/// are shown and one is guided before the regular drops begin.
class CollectLayer : public StepLayer {
 public:
  enum class Phase { demonstration, guided, regular };

  explicit CollectLayer(const PizzaCollectParams& params) : moveSpeed_(params.moveSpeed) {}

  Phase phase() const { return phase_; }
  bool isGuiding() const { return phase_ == Phase::guided; }
  double moveSpeed() const { return moveSpeed_; }
  Catcher& pizza() const { return *pizza_; }

  void removeGuideMask() { mask_.remove(); }
  /// Lets the guided ingredient fall, if it is waiting.
  void removeHandAndStartGame();
  void collect(Ingredient& ingredient);

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;

 private:
  Ingredient& addIngredient(int lane);
  Ingredient& drop(int lane);
  void mandatoryGuide();
  void firstGuide();
  void loadGuide();
  /// Drops one now and then at the pace of `speed`, less `haste`.
  void loadIngredients(double speed, Seconds haste = 0);
  int nextLane();
  void setProgressBarValue();
  void finish();

  double moveSpeed_;
  Phase phase_ = Phase::demonstration;
  Ref<Catcher> pizza_;
  Ref<Meter> meter_;
  Ref<Spotlight> mask_;
  Ref<Node> hand_;
  Ref<Ingredient> guideOne_;
  std::vector<Ref<Ingredient>> ingredients_;
  ActionHandle ingredientsTimer_;
  KindDice kinds_;
  int lastLane_ = 0;
};

}  // namespace nibbleton::pizza
