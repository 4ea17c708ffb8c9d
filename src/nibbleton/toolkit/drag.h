#pragma once

#include <functional>
#include <optional>

#include "nibbleton/toolkit/idle_guide.h"

namespace nibbleton {

/// Lets the child carry a node about: `fruit.add<Drag>(Drag::Definition{...})`. It takes over its parent's
/// touch binding. Taking the item stops its actions; a release sends it home, unless a hook has called
/// `settle` or `refuse`.
class Drag : public Group {
 public:
  using Hook = std::function<void(Drag&)>;

  struct Definition {
    HitArea area;
    std::optional<Effect> sound = fx::drag;

    /// Stopped when the item is taken, and started again when it is back home.
    IdleGuide* guide = nullptr;

    // While held.
    std::optional<double> heldScale;
    std::optional<int> heldZ;
    Ref<Node> heldIn;                   ///< A layer to lift the item into, out of its plate or tray.
    std::optional<Vec2> grip = Vec2{};  ///< From the finger to the item's position; empty keeps it as taken.
    std::optional<Rect> bounds;         ///< For that position, on screen. By default the whole screen.
    bool jumpsToFinger = false;         ///< As the finger comes down, rather than with its first move.

    // Home is where the item was taken from and how it looked then, unless given here: do so for an item
    // that may be taken while it bobs or springs.
    std::optional<Vec2> home;
    std::optional<double> homeScale;
    Seconds homeTime = 0;

    std::function<bool(const Touch&)> canTake;
    Hook onTake;  ///< Once its actions have stopped and it has been lifted.
    Hook onMove;
    Hook onDrop;
    Hook onHome;  ///< Back, and ready to be taken again.
  };

  explicit Drag(Definition definition) : definition_(std::move(definition)) {}

  Node& item() const { return *parent(); }
  bool isCarried() const { return state_ == State::carried; }

  /// The item has found its place: lets go of the finger and leaves the item as it is, for good.
  void settle();
  /// Lets go of the finger, shakes the item and sends it home.
  void refuse();
  /// Lets go of the finger and sends the item home, after `first`.
  void goHome(const Action& first = delay(0));

 protected:
  void onRender() override;

 private:
  enum class State { resting, carried, returning, settled };

  struct Home {
    Ref<Node> parent;
    Vec2 position;
    Vec2 scale;
    int z = 0;
  };

  Claim take(const Touch& touch);
  Follow carry(const Touch& touch);
  void drop();
  void follow(Vec2 finger);
  void arriveHome();
  void listen();
  void call(const Hook& hook);

  Definition definition_;
  State state_ = State::resting;
  Home home_;
  Vec2 grip_;
  ActionHandle flight_;
};

}  // namespace nibbleton
