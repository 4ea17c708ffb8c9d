#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/words.h"
#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/touch.h"
#include "engine/scene/ref.h"

namespace engine {

class Engine;
class Renderer;

/// A thing in the scene tree. Its parent owns it; everything else holds a `Ref`.
///
/// A constructor only keeps its arguments. `add` then attaches the node and calls `onRender`, from where
/// on it can reach the engine, add children and run actions. Removal takes effect at once (handles turn
/// empty; actions, touches and ticks end) but frees at the end of the frame, so a callback may remove the
/// node it belongs to.
class Node {
 public:
  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  Engine& engine() const;
  const Screen& screen() const;
  Random& random() const;
  const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }
  bool isAlive() const { return lifeline_->alive; }

  // The tree.

  template <class T, class... Args>
  T& add(Args&&... args) {
    return addAt<T>(0, std::forward<Args>(args)...);
  }
  /// Children draw in z order, equal ones in the order added, and negative ones behind their parent.
  template <class T, class... Args>
  T& addAt(int z, Args&&... args) {
    return static_cast<T&>(adopt(std::unique_ptr<Node>(new T(std::forward<Args>(args)...)), z));
  }
  /// Takes a parentless node, and builds it unless `Engine::make` has.
  Node& adopt(std::unique_ptr<Node> child, int z = 0);
  /// Hands the node to `parent` with its actions and its touch. Its position is not converted.
  void moveToParent(Node& parent, int z);
  void removeFromParent();
  void removeChildren();

  Node* parent() const { return parent_; }
  /// In drawing order. Do not add, remove or reorder children while walking this list.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  /// Calls `visitor` for this node and all below it, parents first. It may change the tree.
  void forEachInTree(const std::function<void(Node&)>& visitor);
  /// The first node of that name in this subtree, or null.
  Node* find(std::string_view name);
  /// The nearest node of type T above this one, or null.
  template <class T>
  T* ancestor() const {
    for (Node* above = parent_; above; above = above->parent_) {
      if (auto* found = dynamic_cast<T*>(above)) return found;
    }
    return nullptr;
  }

  // Placement and look.

  const std::string& name() const { return name_; }
  int z() const { return z_; }
  Vec2 position() const { return position_; }
  double x() const { return position_.x; }
  double y() const { return position_.y; }
  Vec2 anchor() const { return anchor_; }
  Size size() const { return size_; }
  Vec2 scale() const { return scale_; }
  double rotation() const { return rotation_; }
  Vec2 skew() const { return skew_; }
  double opacity() const { return opacity_; }
  Color color() const { return color_; }
  bool isVisible() const { return visible_; }
  /// Visible, and so is everything above it.
  bool isShown() const;

  Node& setName(std::string name);
  /// Also puts the node in front of its siblings of that z.
  Node& setZ(int z);
  Node& setPosition(Vec2 position) { return set(position_, position); }
  Node& setX(double x) { return set(position_.x, x); }
  Node& setY(double y) { return set(position_.y, y); }
  Node& shift(Vec2 offset) { return set(position_, position_ + offset); }
  /// The point of the box that `position` names, and that it turns and scales about; (0, 0) to (1, 1).
  Node& setAnchor(Vec2 anchor) { return set(anchor_, anchor); }
  Node& setSize(Size size) { return set(size_, size); }
  /// A negative scale mirrors.
  Node& setScale(Vec2 scale) { return set(scale_, scale); }
  Node& setScale(double scale) { return set(scale_, {scale, scale}); }
  /// Degrees, clockwise.
  Node& setRotation(double degrees) { return set(rotation_, degrees); }
  Node& setSkew(Vec2 degrees) { return set(skew_, degrees); }
  /// 0 to 255. Like the tint, it is not passed on to children.
  Node& setOpacity(double opacity) {
    return set(opacity_, opacity < 0 ? 0 : (opacity > 255 ? 255 : opacity));
  }
  Node& setColor(Color tint) { return set(color_, tint); }
  Node& setVisible(bool visible) { return set(visible_, visible); }

  // Spaces. A node's own coordinates count from the lower-left corner of its box.

  Affine localToParent() const;
  Affine localToWorld() const;
  Vec2 toWorld(Vec2 local) const { return localToWorld() * local; }
  Vec2 toLocal(Vec2 world) const { return localToWorld().inverse() * world; }
  /// A screen point in the coordinates of `position`.
  Vec2 toParent(Vec2 world) const { return parent_ ? parent_->toLocal(world) : world; }
  Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
  /// The middle of the box, in the node's own coordinates.
  Vec2 middle() const { return Rect::of(size_).centre(); }
  /// The upright box round the node, in its parent's coordinates.
  Rect boundingBox() const { return localToParent().bounds(Rect::of(size_)); }
  Rect worldBox() const { return localToWorld().bounds(Rect::of(size_)); }

  // Time. Whatever starts here takes its first step on the next tick and ends with the node.

  ActionHandle run(const Action& action);
  template <class... Steps>
  ActionHandle line(Steps... steps) {
    return run(sequence(std::vector<Action>{Action(std::move(steps))...}));
  }
  template <class... Steps>
  ActionHandle cycle(Steps... steps) {
    return run(forever(sequence(std::vector<Action>{Action(std::move(steps))...})));
  }
  /// Calls `call` once, after `wait`.
  ActionHandle plan(Seconds wait, Callback call);
  /// Stops the lines, cycles and plans of this node.
  void stopAllActions();
  /// The same for the whole subtree.
  void stopActionCascade();
  bool hasActions() const;

  /// Schedules are not actions: only their handle or the node's removal ends them.
  ActionHandle every(Seconds interval, Callback call);
  ActionHandle everyFrame(Callback call);

  // Touch.

  /// Sends the touches that begin in `area` to the `onTouch` hooks, one finger at a time.
  Node& bindTouch(HitArea area = {});
  /// Sends them to `handlers` instead.
  Node& bindTouch(TouchHandlers handlers, HitArea area = {});
  /// Swallows the touches that begin in `area` and calls `call` as the finger comes down.
  Node& bindPress(Callback call, HitArea area = {});
  /// Also ends a touch in progress, without `onTouchEnded`.
  void unbindTouch();
  bool isTouchBound() const { return binding_ != nullptr; }
  /// Whether a finger is on the node now.
  bool isHeld() const;
  /// Whether the screen point lies in the node's box.
  bool isTouchInside(Vec2 world) const { return Rect::of(size_).contains(toLocal(world)); }
  /// Whether the node shows something at the screen point.
  bool isTouchOpaque(Vec2 world) const { return isOpaqueAt(toLocal(world)); }
  /// Whether the screen point lies in the bound area.
  bool isHitBy(Vec2 world) const;

  // Drawing.

  /// Draws the subtree.
  virtual void visit(Renderer& renderer, const Affine& parentToWorld);
  /// While set, the parent leaves the subtree out when it draws, for something else to draw with `visit`:
  /// a transition draws the scene that it leads to only where that shows. It is still shown and touched.
  Node& setDrawnApart(bool apart) { return set(drawnApart_, apart); }
  bool isDrawnApart() const { return drawnApart_; }

 protected:
  /// Builds the node. An override calls its base first.
  virtual void onRender() {}
  /// The scene has fully appeared; for a node added later, right after `onRender`.
  virtual void onEnterTransitionFinish() {}
  virtual void onExitTransitionStart() {}
  /// The node is being removed. Its children and its parent are still there.
  virtual void onDestructor() {}
  /// Once a tick, after the actions, while `setTicking` is on.
  virtual void onTick() {}
  void setTicking(bool on);

  virtual Claim onTouchBegan(const Touch&) { return Claim::decline; }
  virtual Follow onTouchMoved(const Touch&) { return Follow::keep; }
  /// Also when the system cancels the touch.
  virtual void onTouchEnded(const Touch&) {}
  /// Whether the node shows something at a point of its own coordinates.
  virtual bool isOpaqueAt(Vec2 local) const { return Rect::of(size_).contains(local); }

  /// Draws the node's own picture.
  virtual void draw(Renderer&, const Affine& /*toWorld*/) {}
  /// Draws the children behind, the node itself and the children in front.
  void visitContents(Renderer& renderer, const Affine& toWorld);

  /// For the root of a scene: runs the hook on every node below, and on those added from now on.
  void finishEnterTransition();
  void startExitTransition();

 private:
  friend class Engine;
  friend class TouchDispatcher;

  struct Binding {
    HitArea area;
    TouchHandlers handlers;
  };

  template <class T>
  Node& set(T& field, T value) {
    field = value;
    return *this;
  }
  void build(Engine& engine);
  void insert(std::unique_ptr<Node> child, int z);
  std::unique_ptr<Node> detach();
  void retire();
  ActionHandle start(const Action& action, std::vector<ActionHandle>& list);

  Engine* engine_ = nullptr;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::shared_ptr<Lifeline> lifeline_;
  std::string name_;
  int z_ = 0;

  Vec2 position_;
  Vec2 anchor_;
  Size size_;
  Vec2 scale_{1, 1};
  Vec2 skew_;
  double rotation_ = 0;
  double opacity_ = 255;
  Color color_;
  bool visible_ = true;
  bool drawnApart_ = false;

  bool entered_ = false;  // Has had onEnterTransitionFinish.
  bool retiring_ = false;
  std::vector<ActionHandle> actions_;
  std::vector<ActionHandle> schedules_;
  ActionHandle ticker_;
  std::shared_ptr<const Binding> binding_;
};

/// Gives the node type `Self` setters that return `Self&`, so that a chain of them keeps its type:
/// `class Lid : public Fluent<Lid, Sprite>`.
template <class Self, class Base>
class Fluent : public Base {
 public:
  using Base::Base;

  Self& setName(std::string name) { return self(Node::setName(std::move(name))); }
  Self& setZ(int z) { return self(Node::setZ(z)); }
  Self& setPosition(Vec2 position) { return self(Node::setPosition(position)); }
  Self& setAnchor(Vec2 anchor) { return self(Node::setAnchor(anchor)); }
  Self& setSize(Size size) { return self(Node::setSize(size)); }
  Self& setScale(Vec2 scale) { return self(Node::setScale(scale)); }
  Self& setScale(double scale) { return self(Node::setScale(scale)); }
  Self& setRotation(double degrees) { return self(Node::setRotation(degrees)); }
  Self& setOpacity(double opacity) { return self(Node::setOpacity(opacity)); }
  Self& setColor(Color tint) { return self(Node::setColor(tint)); }
  Self& setVisible(bool visible) { return self(Node::setVisible(visible)); }

 private:
  static Self& self(Node& node) { return static_cast<Self&>(node); }
};

}  // namespace engine
