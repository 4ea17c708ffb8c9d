/*
 * Turns a drag on the dot into a cut that advances with the finger. Each forward move redraws the
 * groove and the remaining dashes, keeps the saw sounding and rearms the guide; passing 0.85 ends
 * the cut and calls the owner back. While nobody drags, the dot pulses, so taking it must first
 * undo the pulse.
 */
#include "nibbleton/chains/pizza/pizzaopen/cut.h"

#include "engine/particles/particle_system.h"
#include "engine/render/draw_node.h"
#include "names/pizza.h"
#include "sounds/pizza.h"

namespace nibbleton::pizza {

using namespace rig::ps;
namespace {

constexpr double kDotScale = 0.7;
constexpr double kComplete = 0.85;
constexpr Seconds kSoundLinger = 10.0 / 60;
constexpr double kDashStep = 26, kDashLength = 12;
constexpr Color kRed = Color::hex(0xea2f2a), kGroove = Color::hex(0xa45a22);

}  // namespace

void Cut::onRender() {
  Group::onRender();
  setPosition(screen().at({0, 0}));
  marks_ = add<DrawNode>();
  dot_ = add<Sprite>(pictures::dot).setPosition(line_.start).setScale(kDotScale);
  Tools::setNodeName(*dot_, "dot_{}", id_);
  dot_->bindTouch({.began = [this](const Touch& touch) { return take(touch); },
                   .moved = [this](const Touch& touch) { return slide(touch); },
                   .ended = [this](const Touch&) { release(); }},
                  {.rectFactor = {2, 2}});
  drawLine(0);
  scaleGuide();
  guide_.standby();
}

double Cut::progressAt(const Touch& touch) const {
  // Divides by the line's width, so a line must not be vertical. Leftward lines work because both
  // differences are negative: from 589 to 382, a finger at 485.5 gives -103.5 / -207 = 0.5. The
  // result is not clamped.
  return (toLocal(touch.position).x - line_.start.x) / (line_.end.x - line_.start.x);
}

Claim Cut::take(const Touch& touch) {
  fingerProgress_ = progressAt(touch);
  dot_->stopAllActions();
  // The pulse can be stopped in mid-fade, so size and opacity are put back by hand.
  dot_->setScale(kDotScale).setOpacity(255);
  guide_.stopStandby();
  crumbs_ = addParticles(*dot_, "particle/cut.plist", dot_->middle());
  return Claim::swallow;
}

Follow Cut::slide(const Touch& touch) {
  const double progress = progressAt(touch);
  // Moves back or past the end change nothing but keep the touch, so the finger may come back and
  // go on.
  if (progress <= fingerProgress_ || progress > 1) return Follow::keep;
  fingerProgress_ = progress;
  // Even the move that completes the cut is heard.
  sound_.start(fx::saw);
  if (progress > kComplete) {
    sound_.stop();
    removeFromParent();
    done_();
    return Follow::stop;
  }
  // Each forward move puts off the silence, so the saw stops 1/6 s after the last advance, even
  // with the finger still down.
  hush_.stop();
  hush_ = plan(kSoundLinger, [this] { sound_.stop(); });
  drawLine(std::max(0.0, progress));
  guide_.standby();
  return Follow::keep;
}

void Cut::release() {
  scaleGuide();
  sound_.stop();
  crumbs_.remove();
}

void Cut::scaleGuide() {
  dot_->cycle(together(fadeIn(0.5), scaleTo(0.5, 1.2 * kDotScale)), fadeOut(0.2),
              scaleTo(0.2, 0.8 * kDotScale));
}

void Cut::showGuide() {
  guide_.show(Swipe{.from = line_.guideStart,
                    .by = line_.guideEnd - line_.guideStart,
                    .fadeIn = 0.5,
                    .fadeOut = 0.2,
                    .pause = 2});
}

void Cut::drawLine(double progress) {
  const Vec2 way = (line_.end - line_.start).normalized();
  const double length = distance(line_.start, line_.end);
  dot_->setPosition(lerp(line_.start, line_.end, progress));
  marks_->clear();
  if (progress > 0) marks_->drawLine(line_.start, dot_->position(), 5, kGroove);
  for (double at = length - kDashLength; at >= progress * length; at -= kDashStep) {
    const Vec2 from = line_.start + way * at, to = from + way * kDashLength;
    marks_->drawLine(from, to, 11, kWhite).drawLine(from, to, 6, kRed);
  }
}

}  // namespace nibbleton::pizza
