#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::icecream {

class Wisher;

/// "icecreamfruit": the child fetches from a stall the five fruits that an ice cream wishes for.
class FruitLayer : public StepLayer {
 public:
  IdleGuide& guide() { return guide_; }
  /// Lets one fruit be taken.
  void unlockFruits() { isFruitCanTouch_ = true; }

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;

 private:
  void addStall();
  void addFruit(int id, Vec2 place);
  void offer(Drag& drag, int id);
  void putOnPlate(Node& fruit);
  void pulseWish();

  Ref<Wisher> icecream_;
  std::vector<Ref<Sprite>> fruits_;  // By id less one; empty once given.
  IdleGuide guide_{*this, {.again = 2, .prompt = [this] { pulseWish(); }}};
  bool isFruitCanTouch_ = false;
};

}  // namespace nibbleton::icecream
