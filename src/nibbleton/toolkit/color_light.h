#pragma once

#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton {

/// A ring of coloured light that spreads over the stage floor, fades and removes itself.
class ColorLight : public Sprite {
 public:
  enum class Hue { red, blue, yellow };

  ColorLight(Vec2 position, Hue hue);

 protected:
  void onRender() override;
};

}  // namespace nibbleton
