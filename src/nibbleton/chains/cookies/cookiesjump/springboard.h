#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::cookies {

/// A board on springs. It lies at its layer's origin.
class Springboard : public Prop {
 public:
  static constexpr Seconds kPressTime = 0.3;

  Sprite& board() const { return *board_; }

  void press();
  /// Undoes `press`, and wobbles.
  void release();
  /// Leaves everything as it found it, 0.4 s later.
  void wobble();

 protected:
  void onRender() override;

 private:
  Ref<Sprite> spring_;
  Ref<Sprite> board_;
};

}  // namespace nibbleton::cookies
