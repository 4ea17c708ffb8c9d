#pragma once

#include "nibbleton/characters/noodle_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::noodle {

class HotLayer;

/// A noodle that walks in straight, waits for its turn, and walks off curly. It is hidden while it is in the
/// iron.
class Customer : public NoodleBase {
 public:
  static constexpr Vec2 kTopCentre{0.5, 1};
  static constexpr double kScale = 0.9;

  explicit Customer(HotLayer& layer) : NoodleBase({.straight = true}), layer_(layer) {}

  /// It jumps in at the second of two calls: its own when it has seen the iron, and the layer's once the iron
  /// is free.
  void callUp();
  void dropOut(Vec2 top);

 protected:
  void onRender() override;

 private:
  /// Walks to that x with footsteps.
  void walkTo(double goal, Callback then);
  void spotIron();
  void jumpUp();
  void hopDown();
  void walkOut();

  HotLayer& layer_;
  bool jumpUp_ = false;
};

}  // namespace nibbleton::noodle
