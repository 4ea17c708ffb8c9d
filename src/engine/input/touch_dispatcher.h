#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Takes fingers from the host and hands them, on the next tick, to the bound nodes from front to back.
/// Hidden nodes take no new touch; transparent ones do. A finger's motion is merged to one move a tick.
class TouchDispatcher {
 public:
  explicit TouchDispatcher(Engine& engine) : engine_(engine) {}

  void down(int finger, Vec2 position);
  void move(int finger, Vec2 position);
  /// A lifted finger, or one that the system has cancelled.
  void up(int finger);
  /// Lifts every finger, as when the game goes to the background.
  void upAll();

  /// While `locked` answers true no touch begins or moves. Releases still arrive, so nothing stays held.
  void setLock(std::function<bool()> locked) { locked_ = std::move(locked); }
  bool isLocked() const { return locked_ && locked_(); }

  /// The bound nodes that a finger coming down at `position` would be offered to, front first.
  std::vector<Ref<Node>> nodesAt(Vec2 position) const;

  bool holds(const Node& node) const;
  /// Takes its finger from `node` without telling it.
  void release(const Node& node);

  void tick();

 private:
  enum class Kind { down, move, up };
  struct Event {
    Kind kind;
    int finger;
    Vec2 position;
  };
  struct Finger {
    Touch touch;
    std::vector<Ref<Node>> holders;
  };

  void begin(int finger, Vec2 position);
  void follow(int finger, Vec2 position);
  void end(int finger);

  Engine& engine_;
  std::function<bool()> locked_;
  std::vector<Event> queue_;
  std::map<int, Finger> fingers_;
};

}  // namespace engine
