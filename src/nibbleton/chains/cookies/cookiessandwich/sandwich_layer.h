#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::cookies {

class Sandwich;

/// "cookiessandwich": two pairs of cookies turn their backs in turn. The child covers them with cream and
/// closes each with the top of its own shape.
class SandwichLayer : public DrawbaseLayer {
 public:
  SandwichLayer();

 protected:
  void onRender() override;

 private:
  bool isFirstPair() const { return !toCome_.empty(); }
  void walkIn();
  void afterAction();
  void countCreamed();
  void loadTops();
  void successAction();
  void nextPart();

  std::vector<int> toCome_{1, 3};  // The left cookie of each pair.
  std::array<Ref<Sandwich>, 2> pair_;
  int finish_ = 0;
};

}  // namespace nibbleton::cookies
