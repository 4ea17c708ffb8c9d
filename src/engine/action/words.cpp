/*
 * Builds actions out of a few kinds of motion. A word packs a duration, a way to start a fresh
 * motion and, where there is one, a way to build the opposite action; nothing touches a node until
 * a run advances its motion. Most words end up as a Tween, and Sequence, Together, Repeat and
 * Eased drive the motions of other actions. Each advance hands back the time it did not need,
 * which lets chains keep exact time across ticks, and the motions that hold others give up as soon
 * as the target is stopped.
 */
#include "engine/action/words.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/scene/node.h"

namespace engine {
namespace {

// Sums of sixtieths are not exact; without this a delay of 0.5 s could take 31 ticks.
constexpr Seconds kSlack = 1e-7;
// As a duration it carries through sums and maxima, so a sequence that contains an endless action
// is endless too.
constexpr Seconds kEndless = std::numeric_limits<Seconds>::infinity();

using Apply = std::function<void(Node&, double progress)>;
/// Reads the node's state as the tween begins, and gives the function that carries it on from there.
using Begin = std::function<Apply(Node&)>;
using Reverse = std::function<Action()>;

// Calls begin_ at the first moment shown and not on construction, so a tween inside a sequence
// starts from where the earlier steps have left the node.
class Tween final : public Motion {
 public:
  Tween(Seconds duration, Begin begin) : duration_(duration), begin_(std::move(begin)) {}

  // An instant has no length to divide by in seek, and must go through advance, which runs it
  // once.
  bool canSeek() const override { return duration_ > 0; }
  void seek(Node& node, Seconds time) override { showProgress(node, time / duration_); }

  std::optional<Seconds> advance(const Target& target, Seconds time) override {
    elapsed_ += time;
    const bool finished = elapsed_ >= duration_ - kSlack;
    // The last call gets exactly 1, however the ticks fall. An instant finishes on its first
    // advance, before any division by its zero duration.
    showProgress(target.node, finished ? 1 : elapsed_ / duration_);
    if (!finished) return std::nullopt;
    // A tween of 0.11 s ends on the seventh tick of 1/60 s and gives back about 0.0067 s. The
    // slack can end it a hair early, hence the floor of 0.
    return std::max(elapsed_ - duration_, 0.0);
  }

 private:
  void showProgress(Node& node, double progress) {
    if (!apply_) apply_ = begin_(node);
    apply_(node, progress);
  }

  Seconds duration_;
  Seconds elapsed_ = 0;
  Begin begin_;
  Apply apply_;
};

// Starts each step only when its turn comes, and goes through as many steps in one tick as the
// time allows; instants use none, so a row of them runs at once.
class Sequence final : public Motion {
 public:
  explicit Sequence(std::shared_ptr<const std::vector<Action>> steps) : steps_(std::move(steps)) {}

  std::optional<Seconds> advance(const Target& target, Seconds time) override {
    for (; next_ < steps_->size(); ++next_) {
      if (!current_) current_ = (*steps_)[next_].start();
      const auto left = current_->advance(target, time);
      // A callback in this step may have stopped the run or removed the node, so no later step may
      // start. The scheduler then drops the run by its flag.
      if (!left || target.stopped) return std::nullopt;
      current_.reset();
      time = *left;
    }
    return time;
  }

 private:
  std::shared_ptr<const std::vector<Action>> steps_;
  size_t next_ = 0;
  std::unique_ptr<Motion> current_;
};

class Together final : public Motion {
 public:
  explicit Together(const std::vector<Action>& parts) {
    for (const Action& part : parts) {
      parts_.push_back(part.start());
      // seek gives every part the same time, so the lengths must match: a part of 1 s sought at 2
      // s would be shown at progress 2.
      canSeek_ = canSeek_ && parts_.back()->canSeek() && part.duration() == parts.front().duration();
    }
  }

  bool canSeek() const override { return canSeek_; }
  void seek(Node& node, Seconds time) override {
    for (auto& part : parts_) part->seek(node, time);
  }

  std::optional<Seconds> advance(const Target& target, Seconds time) override {
    Seconds least = time;
    for (auto& part : parts_) {
      const auto left = part->advance(target, time);
      if (target.stopped) return std::nullopt;
      if (!left) continue;
      // What the group leaves over is what its last part leaves: if two parts end in this tick
      // with 0.010 and 0.004 s to spare, the group gives back 0.004.
      least = std::min(least, *left);
      part.reset();
    }
    // Finished parts were only emptied above, since erasing them there would upset the loop. With
    // no parts at all, the whole time is given back.
    std::erase(parts_, nullptr);
    return parts_.empty() ? std::optional(least) : std::nullopt;
  }

 private:
  std::vector<std::unique_ptr<Motion>> parts_;
  bool canSeek_ = true;
};

// Starts a new motion for every round, so tweens read the node afresh and relative changes pile
// up. No count means endless; a count of 0 or less gives all the time back at once.
class Repeat final : public Motion {
 public:
  Repeat(Action round, std::optional<int> times) : round_(std::move(round)), roundsLeft_(times) {}

  std::optional<Seconds> advance(const Target& target, Seconds time) override {
    while (!roundsLeft_ || *roundsLeft_ > 0) {
      if (!current_) current_ = round_.start();
      const auto left = current_->advance(target, time);
      if (!left || target.stopped) return std::nullopt;
      current_.reset();
      // Short rounds share a tick: with rounds of 0.005 s, a tick of 1/60 s finishes three and
      // begins a fourth.
      time = *left;
      if (roundsLeft_) {
        --*roundsLeft_;
      } else if (round_.duration() < kSlack) {
        // Such a round uses up no time, so going on would never leave this loop.
        return std::nullopt;
      }
    }
    return time;
  }

 private:
  Action round_;
  std::optional<int> roundsLeft_;
  std::unique_ptr<Motion> current_;
};

/// Bends the time of an action. Tweens follow the curve exactly, overshoot included; a sequence cannot
/// run backwards, so it holds still while the curve does.
class Eased final : public Motion {
 public:
  Eased(const Action& inner, std::function<double(double)> curve)
      : duration_(inner.duration()), curve_(std::move(curve)), inner_(inner.start()) {}

  std::optional<Seconds> advance(const Target& target, Seconds time) override {
    elapsed_ += time;
    const bool finished = elapsed_ >= duration_ - kSlack;
    const double progress = finished ? 1 : curve_(elapsed_ / duration_);
    if (inner_ && inner_->canSeek()) {
      // Progress may lie below 0 or above 1 here, which is how a tween shows the overshoot.
      inner_->seek(target.node, progress * duration_);
    } else if (inner_) {
      // The lower bound keeps the step from going negative. While a "back" curve dips below 0 the
      // goal stays at 0, and the inner motion gets steps of no length.
      const Seconds goal = std::clamp(progress * duration_, innerTime_, duration_);
      const Seconds step = goal - std::exchange(innerTime_, goal);
      // Dropped once it has finished, so that it is not advanced again while the curve runs on.
      // Its spare time is ignored; this motion's own clock decides what is left.
      if (inner_->advance(target, step)) inner_.reset();
    }
    if (!finished) return std::nullopt;
    return std::max(elapsed_ - duration_, 0.0);
  }

 private:
  Seconds duration_;
  Seconds elapsed_ = 0;
  Seconds innerTime_ = 0;
  std::function<double(double)> curve_;
  std::unique_ptr<Motion> inner_;
};

template <class M, class... Args>
Action makeAction(Seconds duration, Reverse reverse, Args... args) {
  // The arguments are kept by value and copied into each new motion, so one action can run on
  // several nodes at the same time.
  Action::Definition definition{.duration = duration, .start = [=] { return std::make_unique<M>(args...); }};
  definition.reverse = std::move(reverse);
  return Action(std::move(definition));
}

Action makeTween(Seconds time, Begin begin, Reverse reverse = {}) {
  // A negative time counts as an instant.
  time = std::max(time, 0.0);
  return makeAction<Tween>(time, std::move(reverse), time, std::move(begin));
}

Action instant(const std::function<void(Node&)>& call, Reverse reverse = {}) {
  return makeTween(
      0, [call](Node&) { return [call](Node& node, double) { call(node); }; }, std::move(reverse));
}

/// The way of a move as an offset from its start, by progress.
using Way = std::function<Vec2(double progress)>;

/// Moves by the change in offset rather than to a point, so that moves which run together add up.
Action travel(Seconds time, const std::function<Way(Vec2 start)>& plan, Reverse reverse = {}) {
  const auto begin = [plan](Node& starter) {
    return [way = plan(starter.position()), origin = starter.position(), last = starter.position()](
               Node& node, double progress) mutable {
      // Takes in whatever else has moved the node since the last call. If this move left it at
      // (10, 0) and another took it to (10, 5), the origin rises by 5 and this move carries on
      // from there.
      origin += node.position() - last;
      last = origin + way(progress);
      node.setPosition(last);
    };
  };
  return makeTween(time, begin, std::move(reverse));
}

Way hops(Vec2 offset, double height, int jumps) {
  return [=](double progress) {
    // The fraction of the current hop, from 0 up to but not including 1, even when easing
    // overshoots. With height 40 and two jumps, progress 0.25 is the top of the first hop, 40 up,
    // and 0.5 is back on the line.
    const double inHop = progress * jumps - std::floor(progress * jumps);
    return offset * progress + Vec2{0, 4 * height * inHop * (1 - inHop)};
  };
}

/// Blends one property from its value at the start to `goal(start)`.
template <class T, class Goal>
Action blend(Seconds time, T (Node::*get)() const, Node& (Node::*set)(T), Goal goal, Reverse reverse = {}) {
  const auto begin = [=](Node& starter) {
    // Each call sets the property outright, so two blends of one property do not add up as moves
    // do: the later one in a tick wins. At progress 1 the goal itself is set, free of rounding.
    return [set, from = (starter.*get)(), to = T(goal((starter.*get)()))](Node& node, double progress) {
      using std::lerp;
      (node.*set)(progress == 1 ? to : lerp(from, to, progress));
    };
  };
  return makeTween(time, begin, std::move(reverse));
}

// Throws if one of the actions has no opposite. This happens when the reverse is asked for, not
// when the group is built.
std::vector<Action> reversedEach(const std::vector<Action>& actions) {
  std::vector<Action> reversed;
  for (auto action = actions.rbegin(); action != actions.rend(); ++action)
    reversed.push_back(action->reverse());
  return reversed;
}

Action curved(const Action& action, const std::function<double(double)>& curve) {
  const auto reverse = [=] {
    // Mirrors the curve as well, so that the way back retraces the way there: a squared curve
    // stands at 0.5625 at t = 0.75, and its reverse has covered 0.4375 at t = 0.25, which is the
    // same place.
    return curved(action.reverse(), [curve](double t) { return 1 - curve(1 - t); });
  };
  return makeAction<Eased>(action.duration(), reverse, action, curve);
}

}  // namespace

// The definition does not change after this, so copies of an action share it.
Action::Action(Definition definition) : definition_(std::make_shared<Definition>(std::move(definition))) {}

Action::Action(Callback call) : Action(fn(std::move(call))) {}

Action Action::reverse() const {
  if (!definition_->reverse) throw std::logic_error("this action cannot be reversed");
  return definition_->reverse();
}

namespace words {

Action delay(Seconds time) {
  return makeTween(
      time, [](Node&) { return [](Node&, double) {}; }, [time] { return delay(time); });
}

Action fn(Callback call) {
  return withNode([call = std::move(call)](Node&) {
    // An empty callback is allowed and does nothing.
    if (call) call();
  });
}

Action withNode(const std::function<void(Node&)>& call) {
  // A call counts as its own opposite, so a sequence with callbacks in it can still be reversed.
  return instant(call, [call] { return withNode(call); });
}

Action show() {
  return instant([](Node& node) { node.setVisible(true); }, hide);
}

Action hide() {
  return instant([](Node& node) { node.setVisible(false); }, show);
}

// Has no opposite, as the old position is not known when the action is built; a sequence that
// contains it cannot be reversed.
Action place(Vec2 position) {
  return instant([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
  return instant([](Node& node) { node.removeFromParent(); });
}

Action moveBy(Seconds time, Vec2 offset) { return jumpBy(time, offset, 0); }

Action moveTo(Seconds time, Vec2 position) { return jumpTo(time, position, 0); }

Action jumpBy(Seconds time, Vec2 offset, double height, int jumps) {
  return travel(
      time, [=](Vec2) { return hops(offset, height, jumps); },
      [=] { return jumpBy(time, -offset, height, jumps); });
}

Action jumpTo(Seconds time, Vec2 position, double height, int jumps) {
  return travel(time, [=](Vec2 start) { return hops(position - start, height, jumps); });
}

Action bezierTo(Seconds time, Vec2 control1, Vec2 control2, Vec2 end) {
  return travel(time, [=](Vec2 start) {
    // The control points and the end are positions like the start, not offsets from it; travel
    // wants offsets, hence the subtraction.
    return [=](double progress) { return cubicBezier(start, control1, control2, end, progress) - start; };
  });
}

Action sinTo(Seconds time, Vec2 position, double amplitude, double waves) {
  return travel(time, [=](Vec2 start) {
    const Vec2 offset = position - start;
    // The offset turned a quarter, at the length of the amplitude. The sway is back at 0 at the
    // end for whole and half numbers of waves; 1.25 waves would end a full amplitude to the side.
    const Vec2 sideways = Vec2{-offset.y, offset.x}.normalized() * amplitude;
    return [=](double progress) {
      return offset * progress + sideways * std::sin(2 * std::numbers::pi * waves * progress);
    };
  });
}

Action scaleTo(Seconds time, Vec2 scale) {
  return blend<Vec2>(time, &Node::scale, &Node::setScale, [scale](Vec2) { return scale; });
}

Action scaleTo(Seconds time, double scale) { return scaleTo(time, {scale, scale}); }

Action scaleBy(Seconds time, Vec2 factor) {
  const auto goal = [factor](Vec2 from) { return Vec2{from.x * factor.x, from.y * factor.y}; };
  return blend<Vec2>(time, &Node::scale, &Node::setScale, goal, [=] {
    // The opposite divides by the factor, so neither part may be 0 if the action is to be
    // reversed.
    return scaleBy(time, {1 / factor.x, 1 / factor.y});
  });
}

Action scaleBy(Seconds time, double factor) { return scaleBy(time, {factor, factor}); }

Action rotateTo(Seconds time, double degrees) {
  return makeTween(time, [degrees](Node& starter) {
    // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the rotation runs from
    // -10, which looks the same as 350, up to 10.
    return [degrees, turn = std::remainder(degrees - starter.rotation(), 360)](Node& node, double progress) {
      node.setRotation(degrees - turn * (1 - progress));
    };
  });
}

Action rotateBy(Seconds time, double degrees) {
  const auto goal = [degrees](double from) { return from + degrees; };
  return blend(time, &Node::rotation, &Node::setRotation, goal, [=] { return rotateBy(time, -degrees); });
}

Action skewTo(Seconds time, Vec2 degrees) {
  return blend(time, &Node::skew, &Node::setSkew, [degrees](Vec2) { return degrees; });
}

Action skewBy(Seconds time, Vec2 degrees) {
  const auto goal = [degrees](Vec2 from) { return from + degrees; };
  return blend(time, &Node::skew, &Node::setSkew, goal, [=] { return skewBy(time, -degrees); });
}

Action fadeTo(Seconds time, double opacity) {
  return blend(time, &Node::opacity, &Node::setOpacity, [opacity](double) { return opacity; });
}

// Starts from the opacity the node has, not from 0, so a node that is already opaque shows no
// change.
Action fadeIn(Seconds time) {
  return blend(
      time, &Node::opacity, &Node::setOpacity, [](double) { return 255; }, [time] { return fadeOut(time); });
}

Action fadeOut(Seconds time) {
  return blend(
      time, &Node::opacity, &Node::setOpacity, [](double) { return 0; }, [time] { return fadeIn(time); });
}

Action tintTo(Seconds time, Color color) {
  return blend(time, &Node::color, &Node::setColor, [color](Color) { return color; });
}

Action tween(Seconds time, const std::function<void(Node&, double)>& apply) {
  // Plays the same function from 1 down to 0. Under an easing curve that overshoots, it also gets
  // values outside that range.
  const auto reverse = [=] { return tween(time, [apply](Node& node, double t) { apply(node, 1 - t); }); };
  return makeTween(
      time, [apply](Node&) { return apply; }, reverse);
}

Action eased(Ease curve, const Action& action, std::optional<double> rate) {
  return curved(action, [=](double t) { return ease(curve, t, rate); });
}

Action sequence(std::vector<Action> steps) {
  // A lone step is returned as it is, which keeps a tween seekable, so that easing can still show
  // its overshoot.
  if (steps.size() == 1) return steps.front();
  Seconds duration = 0;
  for (const Action& step : steps) duration += step.duration();
  const auto shared = std::make_shared<const std::vector<Action>>(std::move(steps));
  return makeAction<Sequence>(
      duration, [shared] { return sequence(reversedEach(*shared)); }, shared);
}

Action together(const std::vector<Action>& parts) {
  Seconds duration = 0;
  for (const Action& part : parts) duration = std::max(duration, part.duration());
  return makeAction<Together>(
      duration, [parts] { return together(reversedEach(parts)); }, parts);
}

Action repeat(int times, const Action& action) {
  return makeAction<Repeat>(
      times * action.duration(), [=] { return repeat(times, action.reverse()); }, action, times);
}

Action forever(const Action& action) {
  return makeAction<Repeat>(
      kEndless, [=] { return forever(action.reverse()); }, action, std::nullopt);
}

}  // namespace words
}  // namespace engine
