/*
 * Pulses until a touch on an opaque pixel makes it shrink and then run its callback.
 */
#include "nibbleton/frame/happyending/photo_button.h"

namespace nibbleton::happyending {

void PhotoButton::onRender() {
  Sprite::onRender();
  cycle(scaleTo(0.8, 1.2), scaleTo(0.8, 1));
  bindTouch();
}

Claim PhotoButton::onTouchBegan(const Touch& touch) {
  unbindTouch();
  if (isTouchOpaque(touch.position)) {
    // The pulse has to end first, as it drives the same scale as the shrinking.
    stopAllActions();
    line(scaleTo(0.1, 0.6), pressed_);
  }
  return Claim::decline;
}

}  // namespace nibbleton::happyending
