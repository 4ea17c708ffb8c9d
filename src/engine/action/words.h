#pragma once

#include <vector>

#include "engine/action/action.h"
#include "engine/action/easing.h"

/// The words of action lines. Relative moves that run together add up, and `moveTo` and `jumpTo` are
/// relative moves measured when they begin.
namespace engine::words {

Action delay(Seconds time);
Action fn(Callback call);
/// Calls `call` with the node that runs the action.
Action withNode(const std::function<void(Node&)>& call);

Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();

Action moveBy(Seconds time, Vec2 offset);
Action moveTo(Seconds time, Vec2 position);
Action jumpBy(Seconds time, Vec2 offset, double height, int jumps = 1);
Action jumpTo(Seconds time, Vec2 position, double height, int jumps = 1);
/// Along a cubic Bezier curve from wherever the node is when the move begins.
Action bezierTo(Seconds time, Vec2 control1, Vec2 control2, Vec2 end);
/// To `position`, swaying `amplitude` to either side of the straight way, `waves` times.
Action sinTo(Seconds time, Vec2 position, double amplitude, double waves);

Action scaleTo(Seconds time, Vec2 scale);
Action scaleTo(Seconds time, double scale);
Action scaleBy(Seconds time, Vec2 factor);
Action scaleBy(Seconds time, double factor);
/// Turns the shorter way round.
Action rotateTo(Seconds time, double degrees);
Action rotateBy(Seconds time, double degrees);
Action skewTo(Seconds time, Vec2 degrees);
Action skewBy(Seconds time, Vec2 degrees);

Action fadeTo(Seconds time, double opacity);
Action fadeIn(Seconds time);
Action fadeOut(Seconds time);
Action tintTo(Seconds time, Color color);

/// Calls `apply` every tick with the progress from 0 to 1: for whatever the other words do not cover.
Action tween(Seconds time, const std::function<void(Node&, double progress)>& apply);

/// Runs `action`, which must have an end, on `curve`. See `ease` for `rate`.
Action eased(Ease curve, const Action& action, std::optional<double> rate = std::nullopt);

/// One after another; what time a step leaves over goes to the next.
Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest takes.
Action together(const std::vector<Action>& parts);
Action repeat(int times, const Action& action);
/// A round that takes no time runs once a tick.
Action forever(const Action& action);

template <class... Rest>
Action sequence(Action first, Rest... rest) {
  return sequence(std::vector<Action>{std::move(first), Action(std::move(rest))...});
}

template <class... Rest>
Action together(Action first, Rest... rest) {
  return together(std::vector<Action>{std::move(first), Action(std::move(rest))...});
}

}  // namespace engine::words

namespace engine {
using namespace words;
}
