#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::cake {

/// Rises out of sight, unless a tap pops it. `id` is its shape, 2 to 5.
class Balloon : public ArmatureBase {
 public:
  Balloon(int id, Vec2 start);

 protected:
  void onRender() override;

 private:
  void pop();

  int id_;
  Vec2 start_;
};

}  // namespace nibbleton::cake
