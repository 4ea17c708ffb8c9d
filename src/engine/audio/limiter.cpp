#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

constexpr std::size_t kWindow = Limiter::kLookAhead + 1;
// The gain recovers by this fraction of what it lacks each frame: a time constant of 0.2 s.
constexpr float kRelease = 1.0F / (0.2F * Limiter::kRate);
// Keeps the rounding of the running mean from lifting a peak over the ceiling.
constexpr float kMargin = 0.9999F;

}  // namespace

Limiter::Limiter(float ceiling)
    : ceiling_(ceiling * kMargin),
      delayed_(std::size_t{2} * Limiter::kLookAhead, 0),
      needs_(kWindow),
      held_(kWindow, 1),
      heldSum_(kWindow) {}

void Limiter::process(std::span<float> frames) {
  for (std::size_t i = 0; i + 1 < frames.size(); i += 2) {
    const float peak = std::max(std::abs(frames[i]), std::abs(frames[i + 1]));
    const float need = peak > ceiling_ ? ceiling_ / peak : 1;

    // The least need of the window: later needs displace every greater one before them.
    while (needsCount_ > 0 && needs_[(needsFront_ + needsCount_ - 1) % kWindow].gain >= need) --needsCount_;
    needs_[(needsFront_ + needsCount_++) % kWindow] = {frame_, need};
    if (needs_[needsFront_].frame <= frame_ - static_cast<long>(kWindow)) {
      needsFront_ = (needsFront_ + 1) % kWindow;
      --needsCount_;
    }
    const float least = needs_[needsFront_].gain;

    // Falls at once to what the window needs and rises slowly; the mean of the window's holds then meets
    // every peak as it leaves the delay, since each hold in that window is at most the peak's need.
    hold_ = std::min(least, hold_ + (1 - hold_) * kRelease);
    const std::size_t slot = static_cast<std::size_t>(frame_) % kWindow;
    heldSum_ += hold_ - held_[slot];
    held_[slot] = hold_;
    if (slot == 0) heldSum_ = std::accumulate(held_.begin(), held_.end(), 0.0);
    const auto gain = static_cast<float>(heldSum_ / kWindow);

    const std::size_t late = 2 * (static_cast<std::size_t>(frame_) % kLookAhead);
    const float left = delayed_[late], right = delayed_[late + 1];
    delayed_[late] = frames[i];
    delayed_[late + 1] = frames[i + 1];
    frames[i] = left * gain;
    frames[i + 1] = right * gain;
    ++frame_;
  }
}

}  // namespace engine
