/*
 * Queues the host's touch events and delivers them to nodes once per tick. A press walks the nodes
 * under the finger from front to back and records those that claim it as holders; later moves and
 * the release go to these holders alone, wherever the finger is by then. Handlers may change the
 * holders while they run, so the loops work on copies or read the list afresh.
 */
#include "engine/input/touch_dispatcher.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {
namespace {

// Gathers hits front to back, taking children as sorted by ascending z: with children at -1, 0 and
// 2 the order is 2, 0, the node itself, -1. An invisible node hides its whole subtree.
void collectHits(Node& node, Vec2 position, std::vector<Ref<Node>>& hits) {
  if (!node.isVisible()) return;
  const auto& children = node.children();
  auto child = children.rbegin();
  for (; child != children.rend() && (*child)->z() >= 0; ++child) collectHits(**child, position, hits);
  if (node.isHitBy(position)) hits.emplace_back(node);
  for (; child != children.rend(); ++child) collectHits(**child, position, hits);
}

}  // namespace

void TouchDispatcher::down(int finger, Vec2 position) { queue_.push_back({Kind::down, finger, position}); }

void TouchDispatcher::move(int finger, Vec2 position) {
  // Only the finger's latest event may absorb the move, so a move never slips past a press or
  // release of the same finger. Events of other fingers in between don't matter.
  const auto last = std::ranges::find(queue_.rbegin(), queue_.rend(), finger, &Event::finger);
  if (last != queue_.rend() && last->kind == Kind::move) {
    last->position = position;
  } else {
    queue_.push_back({Kind::move, finger, position});
  }
}

void TouchDispatcher::up(int finger) { queue_.push_back({Kind::up, finger}); }

void TouchDispatcher::upAll() {
  // Loops over a copy because up() appends to the queue. A finger may get several releases; end()
  // ignores those after the first.
  for (const Event& event : std::vector(queue_)) up(event.finger);
  for (const auto& [finger, held] : fingers_) up(finger);
}

std::vector<Ref<Node>> TouchDispatcher::nodesAt(Vec2 position) const {
  std::vector<Ref<Node>> hits;
  collectHits(engine_.stage(), position, hits);
  return hits;
}

bool TouchDispatcher::holds(const Node& node) const {
  return std::ranges::any_of(fingers_, [&node](const auto& entry) {
    return std::ranges::count(entry.second.holders, &node, &Ref<Node>::get) > 0;
  });
}

void TouchDispatcher::release(const Node& node) {
  for (auto& [id, finger] : fingers_) {
    std::erase_if(finger.holders, [&node](const Ref<Node>& holder) { return holder.get() == &node; });
  }
}

void TouchDispatcher::tick() {
  // The queue is taken whole, so events that handlers add wait for the next tick.
  for (const Event& event : std::exchange(queue_, {})) {
    switch (event.kind) {
      case Kind::down: begin(event.finger, event.position); break;
      case Kind::move: follow(event.finger, event.position); break;
      case Kind::up: end(event.finger); break;
    }
  }
}

void TouchDispatcher::begin(int id, Vec2 position) {
  end(id);  // In case the host lost the last release.
  Finger& finger = fingers_[id];
  finger.touch = {.finger = id, .position = position, .previous = position, .start = position};
  for (const Ref<Node>& node : nodesAt(position)) {
    // Asked before each node, since a handler may bring the lock about. Holders gained so far stay
    // and still get their end.
    if (isLocked()) return;
    // A node that already holds a finger is passed over, so it follows one finger at a time.
    if (!node || !node->binding_ || holds(*node)) continue;
    // The handler may unbind or remove its node: it then lets go of the finger, and outlives the call.
    Node& target = *node;
    const auto binding = target.binding_;
    // Recorded before the call, so that a release from inside the handler finds it.
    finger.holders.push_back(node);
    // Stands if the handler throws, so a failed press leaves the node without the finger.
    Claim claim = Claim::decline;
    engine_.guard(
        [&] { claim = binding->handlers.began ? binding->handlers.began(finger.touch) : Claim::swallow; });
    if (claim == Claim::decline) release(target);
    if (claim == Claim::swallow) return;
  }
}

void TouchDispatcher::follow(int id, Vec2 position) {
  const auto found = fingers_.find(id);
  // A move during a lock is dropped without updating the touch: from x = 10, a locked move to 15
  // and then a free one to 20 give a delta of 10.
  if (found == fingers_.end() || isLocked()) return;
  Finger& finger = found->second;
  if (position == finger.touch.position) return;
  finger.touch.previous = std::exchange(finger.touch.position, position);
  for (const Ref<Node>& node : std::vector(finger.holders)) {
    // An earlier handler may have released this node. The binding is used unchecked below, which
    // rests on unbinding also releasing the node.
    if (!node || !holds(*node)) continue;
    Node& target = *node;
    const auto binding = target.binding_;
    if (!binding->handlers.moved) continue;
    engine_.guard([&] {
      if (binding->handlers.moved(finger.touch) == Follow::stop) release(target);
    });
  }
}

// Runs even under a lock, so holders still learn that the finger is gone.
void TouchDispatcher::end(int id) {
  const auto found = fingers_.find(id);
  if (found == fingers_.end()) return;
  Finger& finger = found->second;
  // Makes delta() zero for the final call.
  finger.touch.previous = finger.touch.position;
  while (!finger.holders.empty()) {
    const Ref<Node> node = finger.holders.front();
    // Taken off before its handler runs, so the node no longer holds the finger there, and each
    // holder is told once.
    finger.holders.erase(finger.holders.begin());
    if (!node) continue;
    const auto binding = node->binding_;
    if (binding->handlers.ended) engine_.guard([&] { binding->handlers.ended(finger.touch); });
  }
  // Erased last, because the handlers are given the touch stored in this entry.
  fingers_.erase(found);
}

}  // namespace engine
