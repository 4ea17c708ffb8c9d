#pragma once

#include "names/pizza.h"
#include "nibbleton/characters/pizza_base.h"

namespace nibbleton::pizza {

class CollectLayer;
class Pile;

/// The pizza with the bowl. It follows a finger left and right, and settles in the nearest lane.
class Catcher : public PizzaBase {
 public:
  explicit Catcher(CollectLayer& layer) : PizzaBase({.animName = rig::ps::moves::ps1_huxi1}), layer_(layer) {}

  /// The nearest lane.
  int lane() const;
  double stopX(int lane) const;
  int hasCollectNum() const { return hasCollectNum_; }
  bool isCanTouch() const { return isCanTouch_; }
  void allowTouch() { isCanTouch_ = true; }

  /// Goes to `x` whatever else moves it meanwhile.
  ActionHandle glideTo(double x, Seconds time, Callback then = {});
  /// Adds a piece to the pile.
  void showIngredients(int kind);
  /// Takes no more touches and jumps for joy with the pile. Gives the length of that move.
  Seconds happy();

 protected:
  void onRender() override;
  Claim onTouchBegan(const Touch& touch) override;
  Follow onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void face(Side side);
  void holdInGuidedLane();
  void running();
  void stopRun();
  void laugh();
  void shotIngredient();

  CollectLayer& layer_;
  Ref<Pile> pile_;
  int hasCollectNum_ = 0;
  bool isCanTouch_ = false;
  ActionHandle snap_;

  HeldSound walkSound_{*this}, goLeftSound_{*this}, goRightSound_{*this}, laugh_{*this};
  ActionHandle hush_;
  std::optional<Side> lastSounded_;
  int walkVoiceId_ = 1;
};

}  // namespace nibbleton::pizza
