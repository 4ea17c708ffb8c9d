#pragma once

#include "nibbleton/characters/jelly_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::jelly {

inline constexpr int kJellies = 4;
/// How near to a free seat a jelly must be dropped.
inline constexpr double kSeatReach = 150;

/// A jelly that waits, and waves, until the child carries it to a free seat.
class Sitter : public JellyBase {
 public:
  void wave();

 protected:
  Sitter(DropTargets& seats, IdleGuide& guide, MoveName idleMove)
      : seats_(seats), guide_(guide), idleMove_(idleMove) {}

  /// The number of its seat, from 1 on the left; 0 until it has one.
  int seatNo() const { return seatNo_; }

  /// `drag` gives what differs between the steps.
  void allowDrag(Drag::Definition drag);
  void waitForChild();

  virtual Vec2 seatPosition() const = 0;
  virtual void onSeated() = 0;

 private:
  void sitIfNear(Drag& drag);

  DropTargets& seats_;
  IdleGuide& guide_;
  MoveName idleMove_;
  int seatNo_ = 0;
};

/// Keeps a jelly that has just come among `jellies`, in the order they came, names it by that and walks it
/// in.
template <class Jelly>
void arrive(std::vector<Ref<Jelly>>& jellies, Jelly& jelly) {
  jellies.emplace_back(jelly);
  Tools::setNodeName(jelly, "jelly{}", jellies.size());
  jelly.walkIn();
}

}  // namespace nibbleton::jelly
