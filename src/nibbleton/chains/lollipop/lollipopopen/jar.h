#pragma once

#include "names/lollipop.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::lollipop {

class OpenLayer;

/// The sweet jar; its own picture is the glass in front of the lollipops. The first touch takes the lid off,
/// and each further one releases a lollipop.
class Jar : public Prop {
 public:
  static constexpr Vec2 kMouth{191.7, 352.8};

  explicit Jar(OpenLayer& layer) : Prop(pictures::lollipopopen_box1), layer_(layer) {}

  bool isOpen() const { return !lid_; }
  /// Drops onto the place where it stands now.
  void enter();

 protected:
  void onRender() override;

 private:
  void knock();
  void throwLid();

  OpenLayer& layer_;
  Ref<Sprite> lid_;
};

}  // namespace nibbleton::lollipop
