#pragma once

namespace host {

/// Turns the uneven time between two pictures into whole steps of the game's 60 Hz clock.
class FrameClock {
 public:
  /// The most steps that one picture catches up on; after a longer stall the game is simply late.
  static constexpr int kMaxSteps = 4;

  /// How many steps to take now that `seconds` more have passed.
  int advance(double seconds);
  double secondsToNextStep() const;

 private:
  double owedSteps_ = 0;
};

}  // namespace host
