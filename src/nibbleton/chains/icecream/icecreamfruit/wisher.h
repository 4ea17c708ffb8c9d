#pragma once

#include "nibbleton/chains/icecream/waiter.h"

namespace nibbleton::icecream {

class FruitLayer;

/// The ice cream that wishes for five of the six fruits, one after another.
class Wisher : public Waiter {
 public:
  explicit Wisher(FruitLayer& layer) : Waiter({.scale = 1.3, .inhale = 1.0 / 5}), layer_(layer) {}

  /// The fruit wished for now, or last.
  int wantFruitId() const { return fruitIds_[wishNo_]; }

  void enter();
  void correctChoice();
  void wrongChoice();
  void loadFruitInPlate();

 protected:
  void onRender() override;

 private:
  void loadFrame();
  void wishAgain();
  void out();

  FruitLayer& layer_;
  std::vector<int> fruitIds_{1, 2, 3, 4, 5, 6};
  size_t wishNo_ = 0;
  int laughNo_ = 0;
  Ref<WishBubble> frame_;
};

}  // namespace nibbleton::icecream
