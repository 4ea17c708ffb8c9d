#pragma once

#include "names/cake.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cake {

/// A party popper that springs in at a lower corner and erupts once.
class Fireworks : public Prop {
 public:
  static constexpr Seconds kEntryTime = 0.8;

  explicit Fireworks(Side side) : Prop(pictures::fireworks_box), side_(side) {}

 protected:
  void onRender() override;

 private:
  /// A point of the layout, kept in this popper's corner on any screen.
  Vec2 inCorner(Vec2 point) const;
  void erupt();

  Side side_;
};

}  // namespace nibbleton::cake
