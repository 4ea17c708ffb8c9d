#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/geometry.h"

namespace engine {

class Node;

using Callback = std::function<void()>;

/// One run of an action on one node.
class Motion {
 public:
  virtual ~Motion() = default;

  /// What a motion works on. `stopped` turns true as soon as a callback stops the run or removes the node.
  struct Target {
    Node& node;
    const bool& stopped;
  };

  /// Moves on by `time`. Once finished, gives the part of `time` that it did not need.
  virtual std::optional<Seconds> advance(const Target& target, Seconds time) = 0;

  /// Whether it can show any moment at will, even one before its start or after its end, as easing asks.
  virtual bool canSeek() const { return false; }
  virtual void seek(Node&, Seconds /*time*/) {}
};

/// A description of something a node does over time. It is a value: build it once, run it on any number
/// of nodes. A lambda converts to the action that calls it. The words that build actions are in words.h.
class Action {
 public:
  struct Definition {
    Seconds duration = 0;
    std::function<std::unique_ptr<Motion>()> start;
    std::function<Action()> reverse;  ///< Empty if the action has no opposite.
  };

  explicit Action(Definition definition);
  Action(Callback call);
  template <std::invocable Call>
  requires(!std::same_as<Call, Callback>) Action(Call call) : Action(Callback(std::move(call))) {}

  Seconds duration() const { return definition_->duration; }
  std::unique_ptr<Motion> start() const { return definition_->start(); }
  /// The action played backwards. Throws for one that heads for a fixed goal, such as `moveTo`.
  Action reverse() const;

 private:
  std::shared_ptr<const Definition> definition_;
};

struct ActionRun;

/// Names a running action or timer. Harmless when empty or after the action has ended.
class ActionHandle {
 public:
  ActionHandle() = default;
  explicit ActionHandle(std::weak_ptr<ActionRun> run) : run_(std::move(run)) {}

  bool running() const;
  void stop() const;

 private:
  std::weak_ptr<ActionRun> run_;
};

}  // namespace engine
