#pragma once

#include "nibbleton/characters/noodle_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::noodle {

/// The noodle in the iron, which only goes down. It is two copies that move as one: a straight one that shows
/// above the jaws, and a curly one that shows below them. It removes itself once it has been pulled through.
class ClampedNoodle : public Group {
 public:
  struct Definition {
    Vec2 top;
    IdleGuide& guide;
    Callback onFirstTouch;
    std::function<void(Vec2 top)> onCurled;
  };

  explicit ClampedNoodle(Definition definition) : definition_(std::move(definition)) {}

  /// The straight copy, which takes the touches.
  NoodleBase& upper() const { return *copies_[1]; }
  /// Waves, and starts the guide's next wait.
  void wiggle();

 protected:
  void onRender() override;

 private:
  NoodleBase& loadCopy(double bottom, double top, bool straight);
  Claim grab(const Touch& touch);
  Follow pull(const Touch& touch);
  void letGo();
  void autoDown();

  Definition definition_;
  std::array<Ref<NoodleBase>, 2> copies_;
  double lowestY_ = 0;  // Of the finger, in this touch.
};

}  // namespace nibbleton::noodle
