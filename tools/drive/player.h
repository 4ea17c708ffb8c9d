#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace drive {

class HeadlessGame;

/// Where a gesture starts or ends: a point on the screen, or a node wherever it is by then.
class Spot {
 public:
  Spot(engine::Vec2 point) : point_(point) {}
  Spot(double x, double y) : point_({x, y}) {}
  Spot(engine::Node& node) : node_(node) {}
  Spot(engine::Node* node) : node_(node) {}
  template <class T>
  Spot(const engine::Ref<T>& node) : node_(node.get()) {}

 private:
  friend class Player;

  std::optional<engine::Vec2> point_;
  engine::Ref<engine::Node> node_;
};

/// The eyes and the finger of a scripted child. It may look at the running scene, but changes it only by
/// touches on the screen.
///
/// A script is called again and again until its scene ends, so "one look, one gesture" is a whole script:
///
///     void playJellyopen(drive::Player& child) { child.swipe(child.touchable<Lid>(), {0, 120}); }
///
/// Gestures block while game time passes. One that starts on a missing or unreachable node does nothing and
/// gives false. When the scene ends or time runs out, the gesture unwinds the script, so a script never sees
/// another scene and may loop for ever.
class Player {
 public:
  using Script = void (*)(Player&);
  template <class T>
  using Filter = std::function<bool(T&)>;

  explicit Player(HeadlessGame& game);

  /// Lifts every finger, then calls `script` again and again until `isOver`, which is asked after each tick.
  void run(Script script, std::function<bool()> isOver);

  // Looking. Only nodes that are shown count.

  engine::Node& scene() const;
  const engine::Screen& screen() const { return scene().screen(); }
  /// The child's own whims: drawing from it does not shift the game's numbers.
  engine::Random& random() { return random_; }

  /// The nodes of type T that `filter` accepts, parents first and back to front.
  template <class T = engine::Node>
  std::vector<engine::Ref<T>> all(const Filter<T>& filter = {}) const {
    std::vector<engine::Ref<T>> found;
    scene().forEachInTree([&](engine::Node& node) {
      T* typed = dynamic_cast<T*>(&node);
      if (typed && node.isShown() && (!filter || filter(*typed))) found.emplace_back(*typed);
    });
    return found;
  }
  /// The first of `all`, or an empty handle.
  template <class T = engine::Node>
  engine::Ref<T> find(const Filter<T>& filter = {}) const {
    const auto found = all<T>(filter);
    return found.empty() ? engine::Ref<T>() : found.front();
  }
  template <class T = engine::Node>
  engine::Ref<T> named(std::string_view name) const {
    return find<T>([name](T& node) { return node.name() == name; });
  }
  /// One of `all` that takes touches now, or an empty handle. The pick is random, so that a node which
  /// ignores the gesture cannot keep the child from the others.
  template <class T = engine::Node>
  engine::Ref<T> touchable(const Filter<T>& filter = {}) {
    auto found = all<T>(filter);
    random_.shuffle(found);
    for (const auto& node : found) {
      if (takesTouch(*node)) return node;
    }
    return {};
  }

  /// Whether the node is bound, touches are not locked, and a finger can get at it.
  bool takesTouch(const engine::Node& node) const { return node.isTouchBound() && reach(node); }
  /// The best point on the screen to touch the node: under as few other bound nodes as can be, on its
  /// picture, near its middle. For a node that is not bound, a point of its picture.
  std::optional<engine::Vec2> reach(const engine::Node& node) const;

  // Whole gestures. A finger never leaves the screen: it stops at the edge.

  bool tap(const Spot& spot);
  bool hold(const Spot& spot, engine::Seconds seconds);
  /// The finger ends on `to`, following it if it moves.
  bool drag(const Spot& from, const Spot& to, engine::Seconds seconds = 0.5);
  /// Steers by the dragged node instead of the finger: ends with the middle of `node` on `to`.
  bool carry(const Spot& node, const Spot& to, engine::Seconds seconds = 0.5);
  bool swipe(const Spot& from, engine::Vec2 by, engine::Seconds seconds = 0.25);
  /// From the first point through the others, at an even speed.
  bool dragAlong(const std::vector<engine::Vec2>& path, engine::Seconds seconds = 1);
  /// Winds round `centre` from where `from` is; negative turns go counter-clockwise.
  bool circle(const Spot& from, engine::Vec2 centre, double turns, engine::Seconds secondsPerTurn = 1);
  /// Colours in the node's box in rows. `tip` is where the tool paints, counted from the finger.
  bool scribble(const Spot& node, engine::Vec2 tip = {}, double rowGap = 16);

  // The parts of a gesture, for those above that do not fit. The finger lifts when the script returns.

  bool press(const Spot& spot);
  void moveTo(const Spot& spot, engine::Seconds seconds = 0.3);
  /// Zigzags over a rectangle of the screen with the finger already down.
  void rub(engine::Rect area, double rowGap = 16);
  void release();
  engine::Vec2 finger() const { return finger_; }
  bool isPressing() const { return down_; }

  void wait(engine::Seconds seconds);
  /// False when `timeout` passes first.
  bool waitUntil(const std::function<bool()>& condition, engine::Seconds timeout = 10);

 private:
  static std::optional<engine::Vec2> middleOf(const Spot& spot);
  void slideTo(engine::Vec2 point);
  void tick();

  HeadlessGame& game_;
  engine::Random random_;
  std::function<bool()> isOver_;
  engine::Vec2 finger_;
  bool down_ = false;
};

}  // namespace drive
