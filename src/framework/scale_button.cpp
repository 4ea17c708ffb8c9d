/*
 * Follows a touch from press to release, scaling the picture both ways, and taps at one end or the
 * other as the definition says.
 */
#include "framework/scale_button.h"

#include "engine/engine.h"
#include "framework/sound_catalogue.h"

namespace zq {

void ScaleButton::onRender() {
  Sprite::onRender();
  bindTouch();
}

engine::Claim ScaleButton::onTouchBegan(const engine::Touch&) {
  if (spent_) return engine::Claim::decline;
  // Measured before the press starts to shrink the picture, for the release to be tested against.
  restBox_ = worldBox();
  scaleToward(definition_.scaleBegan);
  if (definition_.reacts == Reacts::onPress) tap();
  return engine::Claim::swallow;
}

void ScaleButton::onTouchEnded(const engine::Touch& touch) {
  scaleToward(definition_.scaleEnd);
  if (definition_.reacts == Reacts::onRelease && restBox_.contains(touch.position)) tap();
}

void ScaleButton::scaleToward(double scale) {
  scaling_.stop();
  scaling_ = run(engine::scaleTo(definition_.scaleTime, scale));
}

void ScaleButton::tap() {
  // Set before the callback runs, so a one-tap button already declines touches by then.
  spent_ = definition_.issubmit;
  if (definition_.tapSound) SoundCatalogue(engine().audio()).playSound(*definition_.tapSound);
  if (definition_.onTap) definition_.onTap();
}

}  // namespace zq
