#include "engine/render/frame_scale.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr Seconds kBudget = 1.0 / 60;
/// Late, judged at the tenth slowest frame: a scene's entry or a decode may slow a few. A device that keeps
/// up, however narrowly, keeps the screen's size.
constexpr Seconds kLate = kBudget;
/// A larger step is tried only when its predicted cost would stay under this.
constexpr Seconds kRoomy = 0.75 * kBudget;
/// A smaller step is taken only when it is predicted to cost at most this share of the present one: on a
/// rasteriser whose stretch costs what the pixels save, a smaller frame only blurs.
constexpr double kWorthIt = 0.85;
/// Frames after a change whose cost says more about the change than about the size.
constexpr int kSettling = 6;
/// How long a larger step must hold before it counts as kept.
constexpr int kTrial = 3 * 60;
constexpr int kFirstPatience = 2 * 60;
constexpr int kMostPatience = 60 * 60;
/// By then a scene has stepped down if its beginning needs it, and has not yet tried a larger step.
constexpr int kBeginning = kFirstPatience;

double area(double scale) { return scale * scale; }

}  // namespace

void FrameScale::note(Seconds cost) {
  ++framesShown_;
  if (++framesInScene_ == kBeginning && !scene_.empty()) begunAt_[scene_] = step_;
  const Seconds probed = std::exchange(probedNow_, 0);
  if (const auto drawn = std::exchange(drawnNow_, std::nullopt)) {
    // The middle of the recent ones: a frame whose thread lost its processor for a while, or whose update
    // took a photo at the screen's size, would otherwise make larger steps look cheap for a second.
    recentFixed_.push_back(std::max(0.0, cost - *drawn - probed));
    if (recentFixed_.size() > kWindow) recentFixed_.erase(recentFixed_.begin());
    fixed_ = quantileOf(recentFixed_, 0.5);
  }
  if (++framesAtStep_ <= kSettling) return;
  recent_.push_back(cost);
  if (recent_.size() > kWindow) recent_.erase(recent_.begin());
  // Frames that are late by far are judged sooner, by the middle one, so that the stutter is short.
  const bool full = recent_.size() == kWindow;
  if (!full && (recent_.size() < kWindow / 3 || quantileOf(recent_, 0.5) <= kLate)) return;

  const Seconds high = full ? quantileOf(recent_, 0.9) : kLate * 2;
  // What a frame costs here, which a very late one judges by the middle of fewer.
  const Seconds measured = full ? high : quantileOf(recent_, 0.5);
  if (cameFrom_ < step_) learnStretch(measured);
  if (high > kLate) {
    // The largest smaller step that would keep up, else the cheapest, if it saves enough: one that was
    // judged wrongly once must not keep the others out of reach.
    size_t chosen = step_;
    for (size_t smaller = step_ + 1; smaller < kSteps.size(); ++smaller) {
      if (!usable(smaller)) continue;
      const Seconds cost = predicted(smaller, measured);
      if (cost <= kWorthIt * measured && (chosen == step_ || cost < predicted(chosen, measured))) {
        chosen = smaller;
      }
      if (chosen == smaller && cost <= kLate) break;
    }
    if (chosen != step_) {
      if (trying_) patience_ = std::min(2 * patience_, kMostPatience);
      trying_ = false;
      costThere_ = measured;
      cameFrom_ = step_;
      return moveTo(chosen);
    }
  }
  if (trying_ && framesAtStep_ > kTrial) {
    trying_ = false;
    patience_ = kFirstPatience;
  }
  if (step_ == 0 || framesAtStep_ <= patience_ || !full) return;
  // The largest step that fits, or that costs no more than this one.
  for (size_t larger = 0; larger < step_; ++larger) {
    if (!usable(larger)) continue;
    const Seconds cost = predicted(larger, high);
    if (cost < kRoomy || cost <= high) {
      cameFrom_ = step_;
      moveTo(larger);
      trying_ = true;
      return;
    }
  }
}

Seconds FrameScale::predicted(size_t step, Seconds cost) const {
  const Seconds fixed = std::min(fixed_.value_or(0), cost);
  const Seconds pixels = std::max(0.0, cost - fixed - stretch_[step_]);
  return fixed + pixels * area(kSteps[step]) / area(kSteps[step_]) + stretch_[step];
}

void FrameScale::noteDrawing(Seconds pixels, Seconds stretch) {
  drawnNow_ = pixels + stretch;
  Seconds& learnt = stretch_[step_];
  learnt = std::exchange(stretchMeasured_[step_], true) ? learnt + (stretch - learnt) / 8 : stretch;
}

std::optional<double> FrameScale::unmeasured() const {
  if (framesShown_ < kSettling) return std::nullopt;
  for (size_t step = 1; step < kSteps.size(); ++step) {
    if (usable(step) && !stretchMeasured_[step]) return kSteps[step];
  }
  return std::nullopt;
}

void FrameScale::noteStretch(double scale, Seconds stretch) {
  const auto step = size_t(std::find(kSteps.begin(), kSteps.end(), scale) - kSteps.begin());
  if (step == kSteps.size() || stretchMeasured_[step]) return;
  stretch_[step] = stretch;
  stretchMeasured_[step] = true;
  probedNow_ += stretch;
}

void FrameScale::learnStretch(Seconds cost) {
  // cost = pixels * shrink + stretch here, costThere_ = pixels + the stretch there.
  const double shrink = area(kSteps[step_]) / area(kSteps[cameFrom_]);
  const Seconds there = stretch_[cameFrom_];
  if (!stretchMeasured_[step_]) stretch_[step_] = std::clamp(cost - (costThere_ - there) * shrink, 0.0, cost);
  cameFrom_ = step_;
}

void FrameScale::onlyHalves() {
  onlyHalves_ = true;
  if (!usable(step_)) moveTo(0);
}

void FrameScale::enter(const std::string& scene) {
  // A visit too short to reach its beginning's judgement is remembered as it was left.
  if (!scene_.empty() && framesInScene_ < kBeginning) begunAt_[scene_] = step_;
  scene_ = scene;
  framesInScene_ = 0;
  const auto known = begunAt_.find(scene);
  if (known == begunAt_.end() || known->second == step_) return;
  // Nothing is inferred from the change, and no trial is pending: the size was judged before.
  trying_ = false;
  cameFrom_ = known->second;
  moveTo(known->second);
}

void FrameScale::moveTo(size_t step) {
  step_ = step;
  recent_.clear();
  framesAtStep_ = 0;
}

Seconds FrameScale::quantileOf(std::vector<Seconds> costs, double share) {
  const auto at = costs.begin() + std::ptrdiff_t(share * double(costs.size() - 1));
  std::nth_element(costs.begin(), at, costs.end());
  return *at;
}

}  // namespace engine
