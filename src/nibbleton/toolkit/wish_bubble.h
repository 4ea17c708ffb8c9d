#pragma once

#include <optional>
#include <string>

#include "names/doughnut.h"
#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton {

/// A thought bubble with a picture of what a character wants. Added to the character, it grows from
/// nothing and then floats.
class WishBubble : public Prop {
 public:
  struct Definition {
    std::string image = doughnut::pictures::choose_fram;
    Vec2 position;
    Vec2 anchor{0.5, 0.5};
    bool mirrored = false;  ///< The bubble only, not the wish.
    double scale = 1;

    std::string wish;
    Vec2 wishAt;  ///< In the bubble.
    double wishScale = 1;

    std::optional<Vec2> from;  ///< It drifts to `position` from here as it grows.
    Seconds growTime = 0.5;
    double overshoot = 1.1;  ///< Of `scale`; it settles from there in 0.15 s. 1 for none.

    Vec2 drift{0, 10};
    double swell = 1.05;      ///< Of `scale`, at the end of the drift.
    Seconds driftTime = 1.5;  ///< Each way. 0 leaves it still.

    Callback onShown;  ///< When it has grown for the first time.
  };

  explicit WishBubble(Definition definition);

  /// Shows it and grows it anew, after it has been hidden.
  void popUp(Seconds growTime);
  /// Shrinks and removes itself.
  void dismiss(Seconds time = 0.4);

 protected:
  void onRender() override;

 private:
  void hover();

  Definition definition_;
};

}  // namespace nibbleton
