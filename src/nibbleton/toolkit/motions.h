#pragma once

#include <vector>

#include "nibbleton/toolkit/vocabulary.h"

/// The game's own action words. Those that squash or pulse count from the scale that the node has when
/// they begin, so they suit a node of any size, and a mirrored one.
namespace nibbleton {

/// One stage of a squash.
struct Squeeze {
  Vec2 factor;
  Seconds time = 0.1;
  Ease curve = Ease::linear;
};

/// Through `stages` in turn; end with the factor (1, 1) to come back to rest.
Action squash(std::vector<Squeeze> stages);
/// Wide, tall, rest: (1 + amount, 1 - amount), the opposite, and (1, 1), `each` a stage.
Action wobble(double amount, Seconds each);
/// A soft thing set down: (1.15, 0.85), (0.85, 1.15), (1.05, 0.95), rest, 0.1 s each.
Action jiggle();
/// A box landing: wide by `amount`, rest (0.08 s each), tall, rest, wide (0.07 s each), a 0.3 s bounce to
/// rest.
Action thump(double amount);
/// "Look at me": up by `factor` and back, twice, 0.1 s each way.
Action pulse(double factor = 1.15);
/// Swells and shrinks gently without end, for a handle that waits to be taken.
Action heartbeat();

/// Springs from nothing to `scale` in 0.9 s, with the pop sound.
Action popIn(double scale = 1);
/// Lands on `position` in 0.1 s while swelling to `peak`, then shrinks to `rest` in 0.05 s.
Action snapTo(Vec2 position, double peak = 1.4, double rest = 1);
/// Back to scale 1 in 0.3 s, bouncing: for what a landing, a pull or a squeeze has stretched.
Action bounceBack();
/// Moves by `offset` and back without end.
Action bob(Vec2 offset, Seconds there, Seconds back);
/// The wrong-answer shake, 0.38 s.
Action shake();

}  // namespace nibbleton
