#pragma once

#include "engine/core/geometry.h"

namespace engine {

class Node;

enum class Blend {
  normal,
  additive,  ///< Adds light.
  erase,     ///< Takes away what lies below, in proportion to alpha. For use in a render texture.
};

/// How something is put on the screen: its colours are multiplied by `color`, alpha included.
struct Paint {
  Color color = kWhite;
  Blend blend = Blend::normal;

  /// The node's tint and opacity.
  static Paint of(const Node& node, Blend blend = Blend::normal);
};

/// A corner of a triangle. `uv` runs from (0, 0) at the top left of the picture to (1, 1).
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color = kWhite;
};

}  // namespace engine
