#pragma once

#include "engine/scene/node.h"

namespace zq {

/// How one scene gives way to the next. The default is a cut.
struct Transition {
  enum class Kind {
    cut,
    fade,    ///< Into `color` and out of it again.
    fadetr,  ///< The old scene melts away in dots, from the bottom left to the top right.
  };

  Kind kind = Kind::cut;
  engine::Seconds time = 0;
  engine::Color color = engine::kBlack;

  static constexpr Transition fade(engine::Seconds time, engine::Color color = engine::kBlack) {
    return {Kind::fade, time, color};
  }
  static constexpr Transition fadetr(engine::Seconds time) { return {Kind::fadetr, time}; }
};

/// Starts the look of `transition` in `overlay`, an empty node in front of both scenes. It may move the
/// scene `from` into the overlay; the caller removes both when the time is up.
void playTransition(const Transition& transition, engine::Node& overlay, engine::Node& from,
                    engine::Node& to);

}  // namespace zq
