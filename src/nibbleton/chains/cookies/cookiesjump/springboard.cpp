/*
 * Animates the springboard's spring and board together: pressed down, let go, and wobbling
 * afterwards. Turns and moves are relative, so every sequence has to add up to nothing, or the
 * board would creep away with each jump. release() undoes press() and must follow it.
 */
#include "nibbleton/chains/cookies/cookiesjump/springboard.h"

#include "names/cookies.h"
#include "sounds/cookies.h"

namespace nibbleton::cookies {
namespace {

constexpr Vec2 kCentre{773.3, 169.9}, kPivot{898.2, 109.3};
constexpr Seconds kBeat = 0.1;

// `height` is the scale to reach, but `rise` is added to the present position.
Action coil(Seconds time, double height, double rise) {
  return together(scaleTo(time, {1, height}), moveBy(time, {0, rise}));
}

Action tilt(Seconds time, double degrees, double slide) {
  return together(rotateBy(time, degrees), moveBy(time, {slide, 0}));
}

}  // namespace

void Springboard::onRender() {
  Prop::onRender();
  add<Sprite>(pictures::cookiesjump_springboard1).setPosition(screen().at(kCentre));
  add<Sprite>(pictures::cookiesjump_springboard2).setPosition(screen().at(kCentre));
  spring_ = add<Sprite>(pictures::cookiesjump_springboard3).setPosition(screen().at(kCentre));
  // Hinged at its lower right corner, so the left end dips.
  board_ = add<Sprite>(pictures::cookiesjump_springboard4).setAnchor({1, 0}).setPosition(screen().at(kPivot));
  Tools::setNodeName(*board_, "springboard4");
}

void Springboard::press() {
  spring_->run(coil(kPressTime, 0.7, -12));
  board_->run(tilt(kPressTime, -7, 5));
}

void Springboard::release() {
  spring_->run(coil(kBeat, 1, 12));
  board_->line(tilt(kBeat, 7, -5), [this] { wobble(); });
}

void Springboard::wobble() {
  playEffect(fx::spring);
  // -4 + 4 - 2 + 2 brings the spring back to its place.
  spring_->line(coil(kBeat, 0.9, -4), coil(kBeat, 1, 4), coil(kBeat, 0.95, -2), coil(kBeat, 1, 2));
  board_->line(tilt(kBeat, -3, 2), tilt(kBeat, 3, -2), tilt(kBeat, -1, 1), tilt(kBeat, 1, -1));
}

}  // namespace nibbleton::cookies
