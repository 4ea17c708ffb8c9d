/*
 * Moves a container sideways with the finger and lets it coast afterwards. During a touch
 * countSpeed samples the container's speed; the end of a drag turns the samples into a fling or,
 * if it was slow, snaps back at once. Drag and fling both go through bgMove, which damps steps
 * beyond either end.
 */
#include "shell/select/base_scroll_view.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace shell {
namespace {

constexpr double kRightBufferLine = 0;
constexpr double kRubberBand = 100;
constexpr double kDragThreshold = 10;
constexpr size_t kSamples = 10;
constexpr double kFlingBoost = 3;
constexpr double kFlingDecay = 0.92;
constexpr engine::Seconds kSnapTime = 0.2;

// Pixels a frame.
constexpr double kSlowestFling = 1;
constexpr double kSettling = 2;
constexpr double kStopped = 0.1;

}  // namespace

// A screen 1000 wide with content from 60 to 1460 gives a far rest of 1000 - 1460 - 60 = -520,
// which leaves the same margin of 60 on the right.
BaseScrollView::BaseScrollView(Definition definition)
    : container_(definition.containerNode),
      fnScroll_(definition.fnScroll ? std::move(definition.fnScroll) : [] {}),
      isCanMove_(definition.containerCW >= container_.screen().width),
      leftBufferLine_(container_.screen().width - definition.containerCW - definition.offLeftX) {}

void BaseScrollView::touchBgBegan(double x) {
  if (!isCanMove_) return;
  container_.stopAllActions();
  myScheduler_.stop();
  isMoveBg_ = false;
  touchX_ = x;
  containerNodePx_ = container_.x();
  countAction_ = container_.cycle([this] { countSpeed(); });
}

void BaseScrollView::touchBgMove(double x) {
  if (isCanMove_ && std::abs(x - touchX_) > kDragThreshold) isMoveBg_ = true;
  // touchX_ stays put until a drag begins, so the first step covers the whole distance since the
  // touch.
  if (isMoveBg_) bgMove(x - std::exchange(touchX_, x));
}

void BaseScrollView::touchBgEnded() {
  if (isMoveBg_) inertiaMove();
}

void BaseScrollView::countSpeed() {
  const double speed = container_.x() - std::exchange(containerNodePx_, container_.x());
  // A change of direction drops the older speeds, which would otherwise weigh against the new one
  // in the mean.
  if (!moveTb_.empty() && speed * moveTb_.back() < 0) moveTb_.clear();
  if (moveTb_.size() == kSamples) moveTb_.erase(moveTb_.begin());
  moveTb_.push_back(speed);
}

void BaseScrollView::inertiaMove() {
  countAction_.stop();
  const std::vector<double> samples = std::exchange(moveTb_, {});
  if (samples.empty() || std::abs(samples.back()) < kSlowestFling) {
    moveBack();
    return fnScroll_();
  }
  // Samples of 10, 12 and 14 give 3 * 12 = 36, and the first frame then asks for 36 * 0.92 =
  // 33.12.
  speedX_ = kFlingBoost * std::reduce(samples.begin(), samples.end()) / double(samples.size());
  myScheduler_ = container_.everyFrame([this] { flingFrame(); });
}

void BaseScrollView::flingFrame() {
  // Keeping the damped step makes the rubber band slow the fling as well.
  speedX_ = bgMove(speedX_ * kFlingDecay);
  if (std::abs(speedX_) < kStopped) {
    myScheduler_.stop();
    moveBack();
  }
  if (std::abs(speedX_) < kSettling) fnScroll_();
}

void BaseScrollView::moveBack() {
  const double x = container_.x();
  if (x > leftBufferLine_ && x < kRightBufferLine) return;
  container_.run(engine::moveTo(kSnapTime, {x >= kRightBufferLine ? kRightBufferLine : leftBufferLine_, 0}));
}

double BaseScrollView::bgMove(double step) {
  const double x = container_.x();
  const double rightBorderLine = kRightBufferLine + kRubberBand,
               leftBorderLine = leftBufferLine_ - kRubberBand;
  // Steps back inwards stay whole; outwards, at x = 25, a step of 8 becomes 8 * 75 / 100 = 6.
  if (x > kRightBufferLine && step >= 0) {
    step *= std::abs(rightBorderLine - x) / kRubberBand;
  } else if (x < leftBufferLine_ && step <= 0) {
    step *= std::abs(leftBorderLine - x) / kRubberBand;
  }
  // Tested before the step: one long step may overshoot a limit, and the next one lands on it.
  const bool isAtLimit = x >= rightBorderLine || x <= leftBorderLine;
  container_.setX(isAtLimit ? std::clamp(x, leftBorderLine, rightBorderLine) : x + step);
  return step;
}

}  // namespace shell
