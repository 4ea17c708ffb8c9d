#include "engine/render/frame_scale.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Seconds kBudget = 1.0 / 60;
/// Late, judged at the tenth slowest frame: a scene's entry or a decode may slow a few. A device that keeps
/// up, however narrowly, keeps the screen's size.
constexpr Seconds kLate = kBudget;
/// A larger step is tried only when its cost, judged by its pixels, would stay under this.
constexpr Seconds kRoomy = 0.6 * kBudget;
/// Frames after a change whose cost says more about the change than about the size.
constexpr int kSettling = 6;
/// How long a larger step must hold before it counts as kept.
constexpr int kTrial = 3 * 60;
constexpr int kFirstPatience = 2 * 60;
constexpr int kMostPatience = 60 * 60;

double area(double scale) { return scale * scale; }

}  // namespace

void FrameScale::note(Seconds cost) {
  if (++framesAtStep_ <= kSettling) return;
  recent_.push_back(cost);
  if (recent_.size() > kWindow) recent_.erase(recent_.begin());
  // Frames that are late by far are judged sooner, by the middle one, so that the stutter is short.
  const bool full = recent_.size() == kWindow;
  if (!full && (recent_.size() < kWindow / 3 || quantile(0.5) <= kLate)) return;

  const Seconds high = full ? quantile(0.9) : kLate * 2;
  if (high > kLate && step_ + 1 < kSteps.size()) {
    if (trying_) patience_ = std::min(2 * patience_, kMostPatience);
    trying_ = false;
    return moveTo(step_ + 1);
  }
  if (trying_ && framesAtStep_ > kTrial) {
    trying_ = false;
    patience_ = kFirstPatience;
  }
  if (step_ > 0 && framesAtStep_ > patience_ &&
      high * area(kSteps[step_ - 1]) / area(kSteps[step_]) < kRoomy) {
    moveTo(step_ - 1);
    trying_ = true;
  }
}

void FrameScale::moveTo(size_t step) {
  step_ = step;
  recent_.clear();
  framesAtStep_ = 0;
}

Seconds FrameScale::quantile(double share) const {
  std::vector<Seconds> sorted = recent_;
  const auto at = sorted.begin() + std::ptrdiff_t(share * double(sorted.size() - 1));
  std::nth_element(sorted.begin(), at, sorted.end());
  return *at;
}

}  // namespace engine
