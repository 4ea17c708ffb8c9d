#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::doughnut {

/// What stays on the screen while the course passes: the go button and the jar of caught beads. A finger
/// anywhere presses the button, and a tap counts as a short press, so that any touch moves the train.
class Dashboard : public Group {
 public:
  bool isPressed() const;
  int beadCount() const { return beadCount_; }

  /// Sends a sparkle from that point of the screen to the jar, which then holds one more.
  void collectBeadFrom(Vec2 point);
  /// Takes the button and its guide away.
  void close();

 protected:
  void onRender() override;

 private:
  void press();
  void release();
  void fillJar();
  void showHowToDrive();

  Ref<Sprite> button_;
  Ref<Sprite> jar_;
  ActionHandle shortestPress_;
  IdleGuide guide_{*this, {.prompt = [this] { showHowToDrive(); }}};
  int beadCount_ = 0;
};

}  // namespace nibbleton::doughnut
