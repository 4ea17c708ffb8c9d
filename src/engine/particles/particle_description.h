#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// What the particles that are already out do when their system moves.
enum class Positioning {
  free,      ///< Stay where they are on the screen.
  relative,  ///< Stay where they are in the system's parent.
  attached,  ///< Move, turn and scale with the system.
};

/// How a particle system emits, as docs/particles.md describes it.
struct ParticleDescription {
  /// Each particle draws its own value between the two.
  struct Range {
    double low = 0;
    double high = 0;
  };
  /// Values spread evenly over a particle's life.
  using Curve = std::vector<double>;

  std::vector<std::string> pictures;
  std::vector<Color> colours{kWhite};
  double burst = 0;
  double rate = 0;
  Seconds duration = 0;  ///< Of the steady emission; 0 is endless.
  Range life{0.6, 0.9};
  Vec2 area;
  Range radius;
  Range angle{0, 360};
  Range speed{60, 120};
  Vec2 gravity;
  double drag = 0;
  double sway = 0;
  Range size{16, 24};
  Range rotation;
  Range spin;
  Curve scale{1};
  Curve opacity{1, 1, 1, 0};
  bool aligned = false;
  bool flutter = false;
  bool additive = false;
  Positioning positioning = Positioning::free;

  /// The most particles that can be alive at once.
  std::size_t capacity() const;
  /// Why a system cannot run this; empty if it can.
  std::string fault() const;

  std::string toPlist() const;
  /// Nothing if the text is malformed or the description has a fault.
  static std::optional<ParticleDescription> fromPlist(std::string_view text);
};

}  // namespace engine
