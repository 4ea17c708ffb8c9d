#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::hamburg {

class TrimLayer;

/// One leaf, on its way from the lettuce to the board and from there to its own place on the plate.
class Leaf : public Prop {
 public:
  static constexpr int kCount = 6;

  Leaf(TrimLayer& layer, int id)
      : Prop(fmt::format("hamburg/vegetables/{}.png", id)), layer_(layer), id_(id) {}

  void drop();
  void allowDrag();

 protected:
  void onRender() override;

 private:
  void putOnHamburg();

  TrimLayer& layer_;
  int id_;
};

}  // namespace nibbleton::hamburg
