#pragma once

#include <functional>

#include "engine/core/geometry.h"

namespace engine {

/// One finger's touch. Points are on the screen; `Node::toParent` brings them to where a node moves.
struct Touch {
  int finger = 0;
  Vec2 position;
  Vec2 previous;  ///< At the last event.
  Vec2 start;     ///< Where the finger came down.

  Vec2 delta() const { return position - previous; }
  Vec2 travel() const { return position - start; }
};

/// A node's answer to a finger coming down on it.
enum class Claim {
  decline,  ///< Not mine: no moves and no end will come.
  swallow,  ///< Mine alone.
  passOn,   ///< Mine, and the nodes beneath may have it too.
};

inline constexpr Claim SIGN_TOUCH_BEGAN_SWALLOWS = Claim::swallow;
inline constexpr Claim SIGN_TOUCH_BEGAN_NO_SWALLOWS = Claim::passOn;

/// A node's answer to a move: `stop` lets go of the finger, and no further move and no end will come.
enum class Follow { keep, stop };

inline constexpr Follow SIGN_TOUCH_MOVED_STOP = Follow::stop;

/// Where a node takes touches: its box, which may be scaled about its centre and moved.
struct HitArea {
  enum class Shape { box, opaquePixels, everywhere };

  Shape shape = Shape::box;
  Vec2 rectFactor{1, 1};
  Vec2 rectOffset;  ///< In the node's own coordinates.
};

inline constexpr HitArea kOpaquePixels{.shape = HitArea::Shape::opaquePixels};
inline constexpr HitArea kEverywhere{.shape = HitArea::Shape::everywhere};

/// Touch handling for a node that needs no class of its own. Any of the three may be left out; without
/// `began` the touch is swallowed.
struct TouchHandlers {
  std::function<Claim(const Touch&)> began;
  std::function<Follow(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
};

}  // namespace engine
