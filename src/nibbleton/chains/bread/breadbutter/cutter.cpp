/*
 * Turns the finger's drags into progress along the face's outline and cuts the dashed line on the
 * way. `track_` knows how far the cut has come; the sprite, the `Hole` and the sawing sound follow
 * it. Letting go leaves the track as it is, so the next touch carries on from there.
 */
#include "nibbleton/chains/bread/breadbutter/cutter.h"

#include "nibbleton/chains/bread/breadbutter/hole.h"
#include "nibbleton/chains/bread/breadbutter/outline.h"
#include "sounds/bread.h"

namespace nibbleton::bread {
namespace {

constexpr double kScale = 0.7, kHeldScale = 0.85;
/// How far up or down the first drag must go to choose the way round.
constexpr double kDecided = 12;
/// In corners: far enough to see past one of the rabbit's ears.
constexpr std::size_t kLookAhead = 12;
constexpr double kNearLine = 70;

}  // namespace

void Cutter::onRender() {
  Prop::onRender();
  track_.emplace(outline(definition_.breadId, Turn::clockwise, screen()));
  setPosition(track_->position()).bindTouch({.rectFactor = {2, 2}});
  Tools::setNodeName(*this, "cutter{}", definition_.breadId);
  scaleGuide();
}

void Cutter::scaleGuide() { setScale(kScale).run(heartbeat()); }

Claim Cutter::onTouchBegan(const Touch&) {
  definition_.onTake();
  stopAllActions();
  setScale(kHeldScale);
  return Claim::swallow;
}

Follow Cutter::onTouchMoved(const Touch& touch) {
  // True only before the cut has begun. Until the finger has gone 12 up or down nothing moves;
  // then upwards means clockwise and downwards the other way.
  if (track_->position() == track_->passed().front() && track_->passed().size() == 1) {
    if (std::abs(touch.travel().y) < kDecided) return Follow::keep;
    chooseTurn(touch.travel());
  }
  advance(touch.delta());
  // Twice the gap, so that the step surely reaches the corner; the track stops there and drops the
  // excess.
  if (isBehind(touch.position)) advance((track_->ahead().front() - position()) * 2);
  if (!track_->isComplete()) return Follow::keep;
  definition_.hole.remove();
  removeFromParent();
  definition_.cutFinish();
  return Follow::stop;
}

void Cutter::onTouchEnded(const Touch&) {
  sawing_.stop();
  scaleGuide();
}

void Cutter::chooseTurn(Vec2 travel) {
  track_.emplace(
      outline(definition_.breadId, travel.y > 0 ? Turn::clockwise : Turn::counterClockwise, screen()));
}

// The finger counts as ahead when a coming corner is nearer to it than the cutter is, and within
// 70. With the cutter 100 away and a corner 50 away it is; with 30 and 40 it is not. When no
// corners are left the answer is false.
bool Cutter::isBehind(Vec2 finger) const {
  const double gap = std::min(kNearLine, distance(finger, position()));
  const auto ahead = track_->ahead();
  return std::ranges::any_of(ahead.first(std::min(kLookAhead, ahead.size())),
                             [&](Vec2 corner) { return distance(finger, corner) < gap; });
}

void Cutter::advance(Vec2 drag) {
  track_->judgeDrawMove(drag);
  if (track_->position() == position()) return;
  // Cuts from the old position, so it has to come before `setPosition`.
  definition_.hole->cut(position(), track_->position());
  setPosition(track_->position());
  sawing_.start(fx::saw);
  // Each real move starts the 0.25 s afresh, so the saw falls silent soon after the cutter stops,
  // even with the finger still down.
  hush_.stop();
  hush_ = plan(0.25, [this] { sawing_.stop(); });
}

}  // namespace nibbleton::bread
