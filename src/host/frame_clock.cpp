#include "host/frame_clock.h"

#include <algorithm>

namespace host {
namespace {

constexpr double kStepsPerSecond = 60;
// A step may be taken this early. Without the slack, the jitter of a 60 Hz display would give pictures of
// no step and of two steps by turns.
constexpr double kSlack = 0.25;

}  // namespace

int FrameClock::advance(double seconds) {
  owedSteps_ = std::min<double>(owedSteps_ + seconds * kStepsPerSecond, kMaxSteps);
  const int steps = static_cast<int>(owedSteps_ + kSlack);
  owedSteps_ -= steps;
  return steps;
}

double FrameClock::secondsToNextStep() const { return (1 - owedSteps_) / kStepsPerSecond; }

}  // namespace host
