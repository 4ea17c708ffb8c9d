#pragma once

#include <functional>
#include <optional>

#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton {

/// Lets the child pull a lid off: `lid.add<PullOff>(PullOff::Definition{...})`, once the lid may be taken.
/// It takes over its parent's touch binding. The lid follows a finger that moves up on it, snaps back when
/// let go, and once lifted past `free` flies off with a full turn and is removed.
class PullOff : public Group {
 public:
  struct Definition {
    std::optional<Vec2> rest;  ///< Where the lid sits, in its parent; by default where it is now.
    double understood = 10;    ///< Lifted this far, the child has understood what to do.
    double free = 24;
    bool freeAtLimit = false;     ///< Flies once lifted as far as `free`, rather than only beyond it.
    bool takesPrevious = false;   ///< A flick from the edge may leave the lid by its first move.
    bool checksEveryMove = true;  ///< Or only the moves that pull the lid up.
    Ref<Node> container;          ///< Its actions stop as the lid is pulled.
    Seconds flight = 0.5;
    double flightHeight = 720;

    std::function<void(double lift)> onLift;  ///< After a move that leaves the lid on, with how far it is up.
    Callback onUnderstood;                    ///< On each move while it is lifted `understood` or more.
    Callback onLetGo;                         ///< As it starts back.
    Callback onBack;                          ///< Back where it sits.
    Callback onFree;                          ///< Untouchable now, just before it flies.
    Callback onGone;                          ///< At the end of its flight, before it is removed.
  };

  explicit PullOff(Definition definition) : definition_(std::move(definition)) {}

  Node& lid() const { return *parent(); }

 protected:
  void onRender() override;

 private:
  Follow pull(const Touch& touch);
  void letGo();
  void fly();

  Definition definition_;
  Vec2 rest_;
};

}  // namespace nibbleton
