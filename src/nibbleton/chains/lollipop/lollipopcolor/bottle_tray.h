#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::lollipop {

class SprayLayer;

// The gun tray and the bottle tray are laid out and timed alike.
inline constexpr std::array<Vec2, 4> kTrayPlaces{{{93, 380}, {93, 280}, {93, 180}, {93, 80}}};
inline constexpr Seconds kTrayShowAt = 0.5, kTrayGap = 0.15, kTrayReadyAt = 1.85;

/// A shaker of sprinkles of one shape. Held, it doubles in size and pours to the left.
class Bottle : public Prop {
 public:
  Bottle(SprayLayer& layer, int shape) : layer_(layer), shape_(shape) {}

  /// Where on the screen its sprinkles land.
  Rect mouth() const;
  void allowDrag(IdleGuide& guide);
  /// Goes back to its place, and takes no more touches.
  void putAway();

 protected:
  void onRender() override;

 private:
  void showHeld(bool held);
  void collision();

  SprayLayer& layer_;
  int shape_;
  Ref<Drag> drag_;
  Ref<ParticleSystem> particle_;
};

class BottleTray : public SlidingTray {
 public:
  BottleTray(SprayLayer& layer, Definition tray, int group)
      : SlidingTray(std::move(tray)), layer_(layer), group_(group) {}

  void out() override;

 protected:
  void onRender() override;

 private:
  void becomeReady();

  SprayLayer& layer_;
  int group_;
  std::vector<Ref<Bottle>> bottles_;
  IdleGuide guide_{*this, {.again = 2, .prompt = [this] { guide_.pulseOneOf(bottles_); }}};
};

}  // namespace nibbleton::lollipop
