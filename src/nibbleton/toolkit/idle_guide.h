#pragma once

#include <optional>
#include <vector>

#include "nibbleton/toolkit/guides.h"

namespace nibbleton {

/// How a guide makes something pulse.
struct Pulse {
  double factor = 1.15;
  bool silent = false;
};

/// The hint that comes when the child has done nothing for a while. It is a member of the node whose hint
/// it is: `IdleGuide guide_{*this, {.prompt = [this] { guide_.show(kSwipe); }}};`
///
/// Whatever it shows or pulses, `stopStandby` takes back. It does not stop with its owner's actions, and
/// it holds its prompt back while a finger is on the owner or on anything in it.
class IdleGuide {
 public:
  struct Definition {
    Seconds wait = 2;
    /// From one prompt to the next. Without it the prompt comes once for each `standby`.
    std::optional<Seconds> again;
    Callback prompt;
  };

  IdleGuide(Node& owner, Definition definition) : owner_(owner), definition_(std::move(definition)) {}

  /// Starts the wait, unless it is running. A prompt may call it to come again.
  void standby();
  /// Ends the wait, removes fingers and rings, and puts a pulsing node back to its own scale.
  void stopStandby();
  /// Takes back what shows and starts the wait anew.
  void restart() {
    stopStandby();
    standby();
  }
  bool isWaiting() const { return timer_.running(); }

  // For the prompt. Pictures are added to the owner, and a new one replaces the last of its kind.

  GuideFinger& show(const Swipe& swipe);
  GuideFinger& show(const Tap& tap);
  GuideRing& show(const Ring& ring);
  /// Lets a finger that is already showing go on undisturbed.
  void showIfNone(const Swipe& swipe) {
    if (!finger_) show(swipe);
  }
  void pulse(Node& item, Pulse how = {});
  /// Pulses one of `items` at random, and not the last one again while there is another.
  template <class T>
  void pulseOneOf(const std::vector<Ref<T>>& items, Pulse how = {}) {
    pulseAnother({items.begin(), items.end()}, how);
  }

 private:
  void promptAfter(Seconds wait);
  void pulseAnother(std::vector<Ref<Node>> items, Pulse how);
  void stopPulse();

  Node& owner_;
  Definition definition_;
  ActionHandle timer_;
  Ref<GuideFinger> finger_;
  Ref<GuideRing> ring_;
  Ref<Node> pulsed_;
  Vec2 restScale_;
  ActionHandle pulse_;
  HeldSound pulseSound_{owner_};
};

}  // namespace nibbleton
