#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::pizza {

class CollectLayer;

/// A sliced food on its way down a lane. It hurries when the pizza stands under it.
class Ingredient : public Prop {
 public:
  Ingredient(CollectLayer& layer, int kind, int lane);

  int kind() const { return kind_; }
  int lane() const { return lane_; }

  /// From now on it falls, and can be caught.
  void openCollisionTimer();
  /// Stops where it is and fades away.
  void vanish();

 protected:
  void onRender() override;

 private:
  void check();
  void fall(double speed);

  CollectLayer& layer_;
  int kind_;
  int lane_;
  ActionHandle check_;
  ActionHandle fall_;
  bool isHighSpeed_ = false;
  bool hasSlowed_ = false;
};

}  // namespace nibbleton::pizza
