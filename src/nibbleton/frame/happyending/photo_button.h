#pragma once

#include "names/common.h"
#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton::happyending {

/// The pulsing camera. Its first touch spends it, and presses it only on an opaque pixel. It claims no touch.
class PhotoButton : public Sprite {
 public:
  static constexpr PictureName kImage = pictures::button;

  explicit PhotoButton(Callback pressed) : Sprite(kImage), pressed_(std::move(pressed)) {}

 protected:
  void onRender() override;
  Claim onTouchBegan(const Touch& touch) override;

 private:
  Callback pressed_;
};

}  // namespace nibbleton::happyending
