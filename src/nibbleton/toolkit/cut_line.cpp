/*
 * Turns a finger's movement into progress from 0 to 1 along a straight line, and draws dot, groove
 * and dashes from that one number. Taking the dot stops its heartbeat and the guide; each forward
 * move redraws the line and keeps the sound going; letting go brings the heartbeat back. Reaching
 * 0.8 ends the cut.
 */
#include "nibbleton/toolkit/cut_line.h"

#include "engine/render/draw_node.h"
#include "nibbleton/toolkit/motions.h"
#include "nibbleton/toolkit/tools.h"

namespace nibbleton {
namespace {

constexpr double kDotScale = 0.7;
constexpr double kGuideLength = 280;
/// Enough of the line for the cut to count: a little less than the guide shows on the longest one.
constexpr double kComplete = 0.8;
constexpr double kDashStep = 26;
constexpr double kDashLength = 11;
constexpr Color kDashRim = Color::hex(0xa45a22);

}  // namespace

void CutLine::onRender() {
  Group::onRender();
  line_ = add<DrawNode>();
  dot_ = add<Sprite>(definition_.dotImage).setPosition(definition_.start);
  Tools::setNodeName(*dot_, definition_.dotName);
  dot_->bindTouch({.began = [this](const Touch& touch) { return take(touch); },
                   .moved = [this](const Touch& touch) { return slide(touch); },
                   .ended = [this](const Touch&) { release(); }},
                  {.rectFactor = {2, 2}});
  drawLine();
  rest();
  guide_.standby();
}

void CutLine::rest() { dot_->setScale(kDotScale).run(heartbeat()); }

Claim CutLine::take(const Touch& touch) {
  guide_.stopStandby();
  dot_->stopAllActions();
  dot_->setScale(kDotScale * 1.2);
  // The distance from finger to dot is kept, so that the dot does not jump when it is touched off
  // its centre.
  grip_ = dotPosition() - toLocal(touch.position);
  return Claim::swallow;
}

Follow CutLine::slide(const Touch& touch) {
  const Vec2 way = end() - definition_.start;
  // Projects the finger onto the line, which drops any sideways drift: on a line from (0, 0) to
  // (200, 0), a point at (50, 30) gives 0.25.
  const double reached = dot(toLocal(touch.position) + grip_ - definition_.start, way) / dot(way, way);
  if (reached <= progress_) return Follow::keep;
  if (reached >= kComplete) {
    removeFromParent();
    definition_.cutFinish();
    return Follow::stop;
  }
  progress_ = reached;
  dot_->setPosition(dotPosition());
  drawLine();
  sound_.start(definition_.sound);
  // Each step forward puts off the silence, so the sound ends 0.25 s after the last one. Backward
  // moves have returned above and do not prolong it.
  hush_.stop();
  hush_ = plan(0.25, [this] { sound_.stop(); });
  return Follow::keep;
}

void CutLine::release() {
  sound_.stop();
  rest();
  if (definition_.guideReturns) guide_.standby();
}

void CutLine::showGuide() {
  const Vec2 done = dotPosition() - definition_.start;
  // The guide's end point stays fixed while its start moves up with the dot: after 100 along the
  // line, the swipe covers the remaining 180 of 280.
  const Vec2 whole = (end() - definition_.start).normalized() * kGuideLength;
  guide_.show(Swipe{.from = definition_.guideStart + done, .by = whole - done, .hold = 0.5});
}

void CutLine::drawLine() {
  const Vec2 start = definition_.start, way = (end() - start).normalized();
  const double length = distance(start, end());
  line_->clear();
  if (progress_ > 0) line_->drawLine(start, dotPosition(), 5, definition_.groove);
  // Only whole dashes are drawn: a length of 100 has them at 0, 26, 52 and 78.
  for (double at = 0; at + kDashLength <= length; at += kDashStep) {
    if (at < progress_ * length) continue;
    const Vec2 from = start + way * at, to = from + way * kDashLength;
    line_->drawLine(from, to, 10, kDashRim).drawLine(from, to, 6, kWhite);
  }
}

}  // namespace nibbleton
