#pragma once

#include "nibbleton/chains/hamburg/hamburgtrim/leaf.h"
#include "nibbleton/chains/hamburg/waiter.h"

namespace nibbleton::hamburg {

/// "hamburgtrim": the child pulls six leaves off a lettuce, and carries them to the first hamburger's plate.
class TrimLayer : public StepLayer {
 public:
  IdleGuide& pullGuide() { return pullGuide_; }
  IdleGuide& carryGuide() { return carryGuide_; }
  /// Both are there once the board has moved aside.
  Waiter& hamburg() const { return *hamburg_; }
  Node& hitBox() const { return *hitBox_; }

  void addToBoard(Leaf& leaf) { vegetableOnboard_.emplace_back(leaf); }
  void takeFromBoard(Leaf& leaf) { Tools::removeTableValue(vegetableOnboard_, leaf); }
  void moveBoardToRight();
  /// A leaf has come to rest on the plate.
  void isTakeOver();

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;

 private:
  void showFirstPull();
  void showPull();
  void pulseALeaf();

  Ref<Sprite> board_;
  Ref<Node> vegetable_;
  Ref<Waiter> hamburg_;
  Ref<Node> hitBox_;
  std::vector<Ref<Leaf>> vegetableOnboard_;
  int servedNum_ = 0;
  IdleGuide pullGuide_{*this, {.prompt = [this] { showPull(); }}};
  IdleGuide carryGuide_{*this, {.again = 2, .prompt = [this] { pulseALeaf(); }}};
};

}  // namespace nibbleton::hamburg
