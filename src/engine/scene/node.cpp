/*
 * Keeps the scene tree: ownership, building, removal, transforms, running actions, touch areas and
 * drawing order. `adopt` inserts a child, builds it once and tells it if the scene has already
 * appeared. Removal runs the farewell hooks while the tree is whole, then stops everything and
 * marks the nodes dead, and at last hands the subtree to the engine's list of removed nodes. Walks
 * that call hooks work on a list of weak handles, since a hook may change the tree.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/action/scheduler.h"
#include "engine/engine.h"
#include "engine/input/touch_dispatcher.h"

namespace engine {
namespace {

void stopAll(std::vector<ActionHandle>& handles) {
  for (const ActionHandle& handle : handles) handle.stop();
  handles.clear();
}

void collect(Node& node, std::vector<Ref<Node>>& nodes) {
  nodes.emplace_back(node);
  for (const auto& child : node.children()) collect(*child, nodes);
}

}  // namespace

void throwDeadNode() { throw std::logic_error("a handle was used after its node had gone"); }

Node::Node() : lifeline_(std::make_shared<Lifeline>()) {}

// A node that never had a parent goes without `retire`.
Node::~Node() {
  // Handles share the lifeline and can outlive the node, so the flag must fall before the memory
  // goes.
  lifeline_->alive = false;
  stopAll(actions_);
  stopAll(schedules_);
  ticker_.stop();
}

Engine& Node::engine() const {
  if (!engine_) throw std::logic_error("a node cannot reach the engine before onRender");
  return *engine_;
}

const Screen& Node::screen() const { return engine().screen(); }

Random& Node::random() const { return engine().random(); }

Node& Node::adopt(std::unique_ptr<Node> child, int z) {
  // Throws if this node is not built yet, before the child has been touched.
  Engine& world = engine();
  Node& node = *child;
  insert(std::move(child), z);
  // A callback that has just removed its scene may still add to it; what it adds must never start.
  node.lifeline_->alive = isAlive();
  // A node that already has its engine was built earlier, and a second build would run `onRender`
  // twice.
  if (!node.engine_) node.build(world);
  if (entered_) node.finishEnterTransition();
  return node;
}

void Node::build(Engine& engine) {
  engine_ = &engine;
  onRender();
}

void Node::insert(std::unique_ptr<Node> child, int z) {
  child->parent_ = this;
  child->z_ = z;
  // The upper bound lies behind equal values: a new 0 among 0, 0, 5 goes third. This relies on the
  // list being sorted already.
  const auto place = std::ranges::upper_bound(children_, z, {}, [](const auto& node) { return node->z_; });
  children_.insert(place, std::move(child));
}

// Needs a parent. The pointer is moved out before the slot is erased, or erasing would free the
// node.
std::unique_ptr<Node> Node::detach() {
  auto& siblings = parent_->children_;
  const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*slot);
  siblings.erase(slot);
  return self;
}

// The node is not retired on the way, so handles to it stay good. Under a dead parent it could not
// live on, so there it is removed instead.
void Node::moveToParent(Node& parent, int z) {
  if (!parent_ || !isAlive()) return;
  if (!parent.isAlive()) return removeFromParent();
  parent.insert(detach(), z);
}

// `parent_` stays set until the node is freed, so the rest of a callback can still reach its scene.
void Node::removeFromParent() {
  // `retiring_` stops a node whose `onDestructor` asks for its own removal from being retired
  // again.
  if (!parent_ || retiring_ || !isAlive()) return;
  retire();
  engine_->removed_.push_back(detach());
}

void Node::removeChildren() {
  // Each removal edits `children_`, so the loop walks handles; a child that an earlier one's hook
  // removed is skipped.
  std::vector<Ref<Node>> leaving;
  for (const auto& child : children_) leaving.emplace_back(*child);
  for (const auto& child : leaving) child.remove();
}

void Node::retire() {
  // Two passes, so that every hook runs before any node here is marked dead by the second. That
  // pass lists the tree anew and so also stops what the hooks have added.
  forEachInTree([this](Node& node) {
    if (!std::exchange(node.retiring_, true)) engine_->guard([&node] { node.onDestructor(); });
  });
  forEachInTree([](Node& node) {
    node.unbindTouch();
    node.setTicking(false);
    stopAll(node.actions_);
    stopAll(node.schedules_);
    node.lifeline_->alive = false;
  });
}

void Node::forEachInTree(const std::function<void(Node&)>& visitor) {
  // Nodes added during the walk are not visited, and those removed meanwhile are passed over.
  std::vector<Ref<Node>> nodes;
  collect(*this, nodes);
  for (const auto& node : nodes) {
    if (node) visitor(*node);
  }
}

Node* Node::find(std::string_view name) {
  if (name_ == name) return this;
  // Depth first: a match deep under an early child wins over a later child of that name.
  for (const auto& child : children_) {
    if (Node* found = child->find(name)) return found;
  }
  return nullptr;
}

// The flag is set before the hook, so a child added inside it gets its own call from `adopt`, and
// no node gets two.
void Node::finishEnterTransition() {
  forEachInTree([this](Node& node) {
    if (!std::exchange(node.entered_, true)) engine_->guard([&node] { node.onEnterTransitionFinish(); });
  });
}

void Node::startExitTransition() {
  forEachInTree([this](Node& node) { engine_->guard([&node] { node.onExitTransitionStart(); }); });
}

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

Node& Node::setName(std::string name) {
  name_ = std::move(name);
  return *this;
}

Node& Node::setZ(int z) {
  z_ = z;
  // Reinserts even when z is unchanged, which is what brings the node to the front of its equals.
  if (parent_) moveToParent(*parent_, z);
  return *this;
}

Affine Node::localToParent() const {
  // The rightmost factor acts first: skew, then scale, then rotation.
  Affine transform = Affine::scaling(scale_);
  if (rotation_ != 0) transform = Affine::rotation(rotation_) * transform;
  if (skew_ != Vec2{}) {
    transform = transform * Affine{1, std::tan(toRadians(skew_.y)), std::tan(toRadians(skew_.x)), 1};
  }
  // Places the corner so that the anchor lands on `position_`. A 100 by 40 box at (200, 100),
  // anchored at its middle and scaled by 2, has its corner at (100, 60).
  const Vec2 origin = position_ - transform * Vec2{anchor_.x * size_.width, anchor_.y * size_.height};
  transform.tx = origin.x;
  transform.ty = origin.y;
  return transform;
}

Affine Node::localToWorld() const {
  return parent_ ? parent_->localToWorld() * localToParent() : localToParent();
}

ActionHandle Node::start(const Action& action, std::vector<ActionHandle>& list) {
  if (!isAlive()) return {};
  // Drops finished handles at each start, so that the list does not grow with every action ever
  // run.
  std::erase_if(list, [](const ActionHandle& handle) { return !handle.running(); });
  return list.emplace_back(engine().scheduler().start(*this, action));
}

ActionHandle Node::run(const Action& action) { return start(action, actions_); }

ActionHandle Node::plan(Seconds wait, Callback call) { return line(delay(wait), std::move(call)); }

void Node::stopAllActions() { stopAll(actions_); }

void Node::stopActionCascade() {
  forEachInTree([](Node& node) { node.stopAllActions(); });
}

bool Node::hasActions() const { return std::ranges::any_of(actions_, &ActionHandle::running); }

ActionHandle Node::every(Seconds interval, Callback call) {
  // The wait comes first, so `call` is not made at once but after one interval.
  return start(forever(sequence(delay(interval), std::move(call))), schedules_);
}

ActionHandle Node::everyFrame(Callback call) { return every(0, std::move(call)); }

void Node::setTicking(bool on) {
  if (!on) return ticker_.stop();
  // A second ticker would call `onTick` twice a tick. Being in neither list, the ticker survives
  // `stopAllActions`.
  if (ticker_.running() || !isAlive()) return;
  ticker_ = engine().scheduler().start(*this, forever([this] { onTick(); }), Scheduler::Phase::tickers);
}

Node& Node::bindTouch(HitArea area) {
  return bindTouch({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                    .moved = [this](const Touch& touch) { return onTouchMoved(touch); },
                    .ended = [this](const Touch& touch) { onTouchEnded(touch); }},
                   area);
}

Node& Node::bindTouch(TouchHandlers handlers, HitArea area) {
  if (isAlive()) binding_ = std::make_shared<Binding>(Binding{area, std::move(handlers)});
  return *this;
}

Node& Node::bindPress(Callback call, HitArea area) {
  const auto began = [call = std::move(call)](const Touch&) {
    call();
    return Claim::swallow;
  };
  return bindTouch({.began = began}, area);
}

void Node::unbindTouch() {
  // `retire` calls this for every node, so one without a binding leaves the dispatcher alone.
  if (std::exchange(binding_, nullptr)) engine().touches().release(*this);
}

bool Node::isHeld() const { return engine().touches().holds(*this); }

bool Node::isHitBy(Vec2 world) const {
  if (!binding_) return false;
  const HitArea& area = binding_->area;
  switch (area.shape) {
    case HitArea::Shape::everywhere: return true;
    case HitArea::Shape::opaquePixels: return isTouchOpaque(world);
    case HitArea::Shape::box: break;
  }
  // The area is laid out in the node's own coordinates, so it moves, turns and scales with the
  // node.
  const Size reach{size_.width * area.rectFactor.x, size_.height * area.rectFactor.y};
  return Rect::around(middle() + area.rectOffset, reach).contains(toLocal(world));
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
  if (visible_) visitContents(renderer, parentToWorld * localToParent());
}

void Node::visitContents(Renderer& renderer, const Affine& toWorld) {
  // One iterator serves both loops because the list is sorted: with z of -2, -1, 0 and 3, two
  // children come before the node's own picture and two after.
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) {
    if (!(*child)->drawnApart_) (*child)->visit(renderer, toWorld);
  }
  draw(renderer, toWorld);
  for (; child != children_.end(); ++child) {
    if (!(*child)->drawnApart_) (*child)->visit(renderer, toWorld);
  }
}

}  // namespace engine
