#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::bread {

/// The toaster's two pictures. They lie on the layer, so that slices can go between them.
class Toaster {
 public:
  static constexpr int kSliceZ = 5;

  Toaster() = default;
  Toaster(Node& layer, Vec2 position, double scale);

  Sprite& front() const { return *front_; }
  void setPressed(bool pressed) const;
  /// Both halves do it.
  void run(const Action& action) const;

 private:
  Ref<Sprite> back_, front_;
};

}  // namespace nibbleton::bread
