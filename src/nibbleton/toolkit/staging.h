#pragma once

#include <string>

#include "nibbleton/toolkit/vocabulary.h"

namespace engine {
class ParticleSystem;
}

namespace nibbleton {

/// A scene's background: add it first. It stands on the bottom edge, like every layout, so that what stands
/// on its table does so on any screen. A picture smaller than the screen is enlarged to fill it.
class Backdrop : public Fluent<Backdrop, Sprite> {
 public:
  using Fluent::Fluent;

 protected:
  void onRender() override;
};

enum class Side { left, right, top, bottom };

/// The position at which `node`, moved straight from where it is, lies just beyond that edge of the screen.
Vec2 offScreen(const Node& node, Side side);
/// `position`, pushed out as far as it takes for `node` to be out of sight there. For start and end points
/// that were laid out for a 16:9 screen.
Vec2 offScreen(const Node& node, Side side, Vec2 position);

/// Adds the particle system `file` ("particle/great.plist"). One that has an end removes itself.
ParticleSystem& addParticles(Node& parent, const std::string& file, Vec2 position, int z = 0);
/// The same as an action word, on the node that runs it.
Action particles(const std::string& file, Vec2 position, int z = 1000);

}  // namespace nibbleton
