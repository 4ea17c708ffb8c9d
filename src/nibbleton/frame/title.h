#pragma once

#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton {

/// The game's name on its cloud, at the top of the screen. A wave runs through the letters now and then.
class Title : public Node {
 protected:
  void onRender() override;
};

/// Adds a few clouds that sail across the top of the screen for ever.
void addClouds(Node& layer);

}  // namespace nibbleton
