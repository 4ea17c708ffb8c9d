#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::pizza {

/// A whole food in the air. Kinds 1 to 6 are ham, mushroom, red pepper, green pepper, tomato and shrimp.
class Flyer : public Prop {
 public:
  static constexpr int kZ = 50;
  /// Where flights begin and end, below the screen.
  static constexpr double kGroundY = -100;

  explicit Flyer(int kind);

  int kind() const { return kind_; }
  bool isWhole() const { return isVisible(); }
  /// Whether a blade at that screen point is in the middle of it.
  bool isCutBy(Vec2 point) const;
  /// One arc to `goal`, tumbling.
  Action flight(Seconds time, Vec2 goal, double height) const;
  /// Leaves two halves and a splash. The food itself flies on unseen, since its landing brings the next.
  void slice();

 private:
  void throwHalf(int picture, double direction);
  void splash();

  int kind_;
};

}  // namespace nibbleton::pizza
