#pragma once

#include "nibbleton/characters/hamburg_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::hamburg {

class AddLayer;
class Filling;

/// A hamburger that runs for each thrown food and lifts its head to take it in. While it does, its head is an
/// armature of its own. The catch is timed, not detected, so every throw that counts is caught.
class Catcher : public HamburgBase {
 public:
  Catcher(AddLayer& layer, int id) : HamburgBase({.id = id}), layer_(layer) {}

  /// Whether a throw would count now.
  bool canCatch() const { return state_ != State::running && hasGetFoodNum_ < std::ssize(data_); }
  /// If it can catch, sets off for its next catch point and gives that point.
  std::optional<Vec2> moveToFood(Filling& food);

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;

 private:
  enum class State { dropping, landing, waiting, running };

  void touchDown();
  void initState();
  void playBoth(MoveEnding state, Callback then = {});
  void playRunningVoice();
  void getFood(Filling& food);
  void showFood(std::string_view skin);
  void endCatch();
  void happyForGetAllFood();
  void out();
  void setOwnHeadVisible(bool visible);

  AddLayer& layer_;
  State state_ = State::dropping;
  int hasGetFoodNum_ = 0;
  HamburgData::Stack data_;
  Ref<ArmatureBase> head_;
  int lastLaughId_ = 0;
  HeldSound voice_{*this};
};

}  // namespace nibbleton::hamburg
