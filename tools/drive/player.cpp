/*
 * Plays a scene with one scripted finger. Gestures are built from `press`, `moveTo` and `release`,
 * and game time passes only in `Player::tick`, which asks after each tick whether the script is
 * over. If so, it throws `ScriptOver`, which unwinds gesture and script up to `run`. Where to
 * touch a node is found by scoring a grid of points over its box and, for bound nodes, over the
 * whole screen.
 */
#include "drive/player.h"

#include <algorithm>

#include "drive/headless_game.h"
#include "engine/input/touch_dispatcher.h"

namespace drive {
namespace {

using engine::Node;
using engine::Rect;
using engine::Seconds;
using engine::Vec2;

constexpr int kFinger = 0;
constexpr Seconds kPauseBetweenLooks = 0.2;
constexpr Seconds kTapLength = 0.05;
constexpr double kRubSpeed = 900;  // Pixels a second.

// Not a std::exception, so that no handler on the way takes it for an error.
struct ScriptOver {};

// At least one tick, so that a move given no time still gets to its goal.
int ticksIn(Seconds seconds) { return std::max(1, int(std::lround(seconds / engine::kTick))); }

// Points all over `box`, nearest to its centre first.
std::vector<Vec2> gridOver(Rect box, int cellsEachWay) {
  std::vector<Vec2> points;
  // With 6 cells each way there are 13 by 13 points, each in the middle of its cell. The outermost
  // lie 6/13 of the width from the centre, so none is on the very edge.
  const double cells = 2 * cellsEachWay + 1;
  for (int row = -cellsEachWay; row <= cellsEachWay; ++row) {
    for (int column = -cellsEachWay; column <= cellsEachWay; ++column) {
      points.push_back(box.centre() + Vec2{column * box.width, row * box.height} / cells);
    }
  }
  std::ranges::stable_sort(points, {}, [&](Vec2 point) { return distance(point, box.centre()); });
  return points;
}

// Lower is better; nothing for a point that will not do.
std::optional<int> awkwardness(HeadlessGame& game, const Node& node, Vec2 point) {
  if (!node.screen().rect().contains(point)) return std::nullopt;
  const bool bound = node.isTouchBound();
  if (bound && !node.isHitBy(point)) return std::nullopt;
  const int offPicture = node.isTouchOpaque(point) ? 0 : 1;
  int inFront = 0;
  // Nodes listed before this one count as in front of it. A back button among them rules the point
  // out; one listed behind the node does not matter.
  for (const auto& hit : game.engine().touches().nodesAt(point)) {
    if (hit.get() == &node) break;
    if (isBackButton(*hit)) return std::nullopt;
    if (bound) ++inFront;
  }
  // One node in front scores 2, worse than a free point off the picture, which scores 1.
  return 2 * inFront + offPicture;
}

std::optional<Vec2> bestOf(HeadlessGame& game, const Node& node, const std::vector<Vec2>& points) {
  std::optional<Vec2> best;
  int least = 0;
  for (const Vec2 point : points) {
    const auto score = awkwardness(game, node, point);
    // A tie keeps the earlier point, which is the one nearer to the centre of the grid.
    if (!score || (best && *score >= least)) continue;
    best = point;
    least = *score;
    if (least == 0) break;
  }
  return best;
}

}  // namespace

Player::Player(HeadlessGame& game) : game_(game), random_(game.whims().fork()) {}

void Player::run(Script script, std::function<bool()> isOver) {
  game_.engine().touches().upAll();
  // Set by hand, since `release` would lift the finger again and let a tick pass.
  down_ = false;
  isOver_ = std::move(isOver);
  try {
    for (;;) {
      try {
        script(*this);
      } catch (const std::exception& error) {
        // A failing script is logged and not called again. `ScriptOver` passes this handler, as it
        // is no std::exception.
        game_.engine().journal().error("the player of " + game_.scene() + " failed: " + error.what());
        throw ScriptOver{};
      }
      release();
      // Lets time pass even when the script did nothing; otherwise `isOver_` would never be asked
      // and this loop would not end.
      wait(kPauseBetweenLooks);
    }
  } catch (const ScriptOver&) {
    isOver_ = nullptr;
  }
}

Node& Player::scene() const { return game_.sceneRoot(); }

std::optional<Vec2> Player::reach(const Node& node) const {
  if (!node.isShown() || game_.engine().touches().isLocked()) return std::nullopt;
  if (const auto point = bestOf(game_, node, gridOver(node.worldBox(), 6))) return point;
  // A hit area may lie outside the box, and only a sliver of the box may be on the screen.
  return node.isTouchBound() ? bestOf(game_, node, gridOver(screen().rect(), 24)) : std::nullopt;
}

bool Player::tap(const Spot& spot) { return hold(spot, kTapLength); }

bool Player::hold(const Spot& spot, Seconds seconds) {
  if (!press(spot)) return false;
  wait(seconds);
  release();
  return true;
}

bool Player::drag(const Spot& from, const Spot& to, Seconds seconds) {
  // The goal is checked before the press, so that a missing one gives false without a touch.
  if (!middleOf(to) || !press(from)) return false;
  moveTo(to, seconds);
  release();
  return true;
}

bool Player::carry(const Spot& node, const Spot& to, Seconds seconds) {
  if (!middleOf(to) || !press(node)) return false;
  moveTo(to, seconds);
  // Only now is it plain how the node hangs from the finger.
  if (const auto at = middleOf(node), goal = middleOf(to); at && goal) moveTo(finger_ + *goal - *at, 0.1);
  release();
  return true;
}

bool Player::swipe(const Spot& from, Vec2 by, Seconds seconds) {
  if (!press(from)) return false;
  moveTo(finger_ + by, seconds);
  release();
  return true;
}

bool Player::dragAlong(const std::vector<Vec2>& path, Seconds seconds) {
  if (path.empty() || !press(path.front())) return false;
  double length = 0;
  for (size_t i = 1; i < path.size(); ++i) length += distance(path[i - 1], path[i]);
  for (size_t i = 1; i < path.size() && length > 0; ++i) {
    // Each leg gets time by its length: legs of 30 and 90 pixels in one second take 0.25 and 0.75.
    // The test for a length above 0 keeps points that all coincide from dividing by zero.
    moveTo(path[i], seconds * distance(path[i - 1], path[i]) / length);
  }
  release();
  return true;
}

bool Player::circle(const Spot& from, Vec2 centre, double turns, Seconds secondsPerTurn) {
  if (!press(from)) return false;
  // Measured from where the finger really came down, so that the circle starts without a jump.
  const Vec2 arm = finger_ - centre;
  const int ticks = ticksIn(std::abs(turns) * secondsPerTurn);
  // Each angle is worked out from the start, not added up, so the last step ends exactly at the
  // wanted turns.
  for (int i = 1; i <= ticks; ++i) slideTo(centre + engine::Affine::rotation(360 * turns * i / ticks) * arm);
  release();
  return true;
}

bool Player::scribble(const Spot& node, Vec2 tip, double rowGap) {
  // A mere point has no box to colour in.
  if (!node.node_) return false;
  const Rect box = node.node_->worldBox();
  // A stroke may have to begin on the node, wherever its tool paints.
  if (!press(node)) return false;
  // Shifted back by `tip`, so that the tool, not the finger, passes over the box.
  rub(Rect::around(box.centre() - tip, box.size()), rowGap);
  release();
  return true;
}

bool Player::press(const Spot& spot) {
  if (down_) release();
  // A node is touched at its best reachable point, while a bare point is taken as it is and only
  // kept on the screen.
  const auto point = spot.node_ ? reach(*spot.node_) : spot.point_;
  if (!point) return false;
  finger_ = screen().rect().clamp(*point);
  down_ = true;
  game_.engine().touches().down(kFinger, finger_);
  tick();
  return true;
}

void Player::moveTo(const Spot& spot, Seconds seconds) {
  Vec2 goal = finger_;
  for (int left = ticksIn(seconds); left > 0; --left) {
    // Read anew in each tick, so that the finger follows a moving node. A spot without a middle
    // leaves the last goal in force.
    goal = middleOf(spot).value_or(goal);
    slideTo(lerp(finger_, goal, 1.0 / left));
  }
}

void Player::rub(Rect area, double rowGap) {
  const auto strokeTo = [this](Vec2 point) { moveTo(point, distance(finger_, point) / kRubSpeed); };
  // Rounded up, so that rows never lie further apart than `rowGap`: a height of 40 with a gap of
  // 16 gives 3 gaps, so 4 rows.
  const int gaps = std::max(1, int(std::ceil(area.height / rowGap)));
  for (int row = 0; row <= gaps; ++row) {
    const double y = area.top() - area.height * row / gaps;
    const bool rightward = row % 2 == 0;
    strokeTo({rightward ? area.x : area.right(), y});
    strokeTo({rightward ? area.right() : area.x, y});
  }
}

void Player::release() {
  // Cleared before the tick below, which may throw. A second call finds the finger up and costs no
  // time.
  if (!std::exchange(down_, false)) return;
  game_.engine().touches().up(kFinger);
  tick();
}

void Player::wait(Seconds seconds) {
  for (int left = ticksIn(seconds); left > 0; --left) tick();
}

bool Player::waitUntil(const std::function<bool()>& condition, Seconds timeout) {
  for (int left = ticksIn(timeout); left > 0 && !condition(); --left) tick();
  // Asked once more, so that a condition met by the very last tick still counts.
  return condition();
}

std::optional<Vec2> Player::middleOf(const Spot& spot) {
  return spot.node_ ? spot.node_->worldBox().centre() : spot.point_;
}

void Player::slideTo(Vec2 point) {
  finger_ = screen().rect().clamp(point);
  if (down_) game_.engine().touches().move(kFinger, finger_);
  tick();
}

void Player::tick() {
  game_.tick();
  if (isOver_ && isOver_()) throw ScriptOver{};
}

}  // namespace drive
