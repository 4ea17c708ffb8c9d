/*
 * Sets up a small, invisible, tinted sprite that grows and fades once it is rendered.
 */
#include "nibbleton/toolkit/color_light.h"
#include "names/common.h"

#include <array>

namespace nibbleton {

ColorLight::ColorLight(Vec2 position, Hue hue) : Sprite(pictures::light) {
  // In the order of Hue, whose value is the index.
  constexpr std::array kTints{Color::hex(0xff7d9c), Color::hex(0x6fd8ff), Color::hex(0xffe45c)};
  setPosition(position).setColor(kTints[std::size_t(hue)]).setScale(0.2).setOpacity(0);
}

void ColorLight::onRender() {
  Sprite::onRender();
  // Both halves last 1.6 s, as 0.3 + 0.5 + 0.8 matches the scaling.
  line(
      together(eased(Ease::sineOut, scaleTo(1.6, 2.1)), sequence(fadeTo(0.3, 210), delay(0.5), fadeOut(0.8))),
      removeSelf());
}

}  // namespace nibbleton
