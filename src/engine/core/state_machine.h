#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

/// A finite-state machine over two enumerations. It has no state until `setupState`, and an enter callback
/// finds the state already changed, so it may fire the next event.
template <class State, class Event>
class StateMachine {
 public:
  struct Transition {
    Event event;
    std::vector<State> from;
    State to;
  };

  struct Definition {
    State initial{};
    std::vector<Transition> events;
    std::vector<std::pair<State, std::function<void()>>> onEnter;
  };

  /// Enters the initial state. Not to be called from an enter callback.
  void setupState(Definition definition) {
    definition_ = std::move(definition);
    enter(definition_.initial);
  }

  std::optional<State> getState() const { return state_; }
  bool isState(State state) const { return state_ == state; }
  bool canDoEvent(Event event) const { return find(event) != nullptr; }

  /// Does nothing and gives false when the event cannot leave the current state.
  bool doEvent(Event event) {
    const Transition* transition = find(event);
    if (transition) enter(transition->to);
    return transition != nullptr;
  }

 private:
  const Transition* find(Event event) const {
    const auto found = std::ranges::find_if(definition_.events, [&](const Transition& transition) {
      return transition.event == event && std::ranges::count(transition.from, *state_) > 0;
    });
    return found == definition_.events.end() ? nullptr : &*found;
  }

  void enter(State state) {
    state_ = state;
    for (const auto& [entered, callback] : definition_.onEnter) {
      if (entered == state) callback();
    }
  }

  Definition definition_;
  std::optional<State> state_;
};

}  // namespace engine
