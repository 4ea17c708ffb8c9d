/*
 * Moves an item through the states resting, carried and returning, and back to resting, or leaves
 * it settled. Taking it notes its home before anything about it changes; moves place it under the
 * finger; a drop sends it home unless a hook has already decided otherwise. The touch binding is
 * removed for the way back and made anew on arrival, so an item in flight cannot be taken.
 */
#include "nibbleton/toolkit/drag.h"

#include "nibbleton/toolkit/motions.h"
#include "nibbleton/toolkit/tools.h"

namespace nibbleton {

void Drag::onRender() {
  Group::onRender();
  listen();
}

void Drag::listen() {
  // The binding belongs to the item, not to this node, so each callback first checks that the drag
  // still exists.
  const Ref<Drag> self = *this;
  item().bindTouch({.began = [self](const Touch& touch) { return self ? self->take(touch) : Claim::decline; },
                    .moved = [self](const Touch& touch) { return self ? self->carry(touch) : Follow::stop; },
                    .ended =
                        [self](const Touch&) {
                          if (self) self->drop();
                        }},
                   definition_.area);
}

void Drag::call(const Hook& hook) {
  if (hook) hook(*this);
}

Claim Drag::take(const Touch& touch) {
  if (state_ != State::resting || (definition_.canTake && !definition_.canTake(touch))) return Claim::decline;
  state_ = State::carried;
  if (definition_.sound) playEffect(*definition_.sound);
  Node& node = item();
  // The guide puts a pulsing item back to its own scale only while the pulse still runs.
  if (definition_.guide) definition_.guide->stopStandby();
  node.stopAllActions();
  if (definition_.homeScale) node.setScale(*definition_.homeScale);
  // Must come before the lifting below, which may change parent, z and scale, and after the scale
  // given for home has been applied.
  home_ = {node.parent(), definition_.home.value_or(node.position()), node.scale(), node.z()};

  grip_ = definition_.grip.value_or(node.worldPosition() - touch.position);
  if (definition_.heldIn) Tools::changeParentInPlace(node, *definition_.heldIn);
  if (definition_.heldZ) node.setZ(*definition_.heldZ);
  if (definition_.heldScale) node.setScale(*definition_.heldScale);
  if (definition_.jumpsToFinger) follow(touch.position);
  call(definition_.onTake);
  return Claim::swallow;
}

void Drag::follow(Vec2 finger) {
  // The limits hold for the item's screen position, grip included; only the clamped point is
  // converted to the parent's coordinates.
  item().setPosition(item().toParent(definition_.bounds.value_or(screen().rect()).clamp(finger + grip_)));
}

Follow Drag::carry(const Touch& touch) {
  follow(touch.position);
  call(definition_.onMove);
  return Follow::keep;
}

void Drag::drop() {
  call(definition_.onDrop);
  // The hook may have settled or refused the item, or removed it altogether.
  if (isAlive() && isCarried()) goHome();
}

void Drag::settle() {
  state_ = State::settled;
  flight_.stop();
  stopAllActions();
  item().unbindTouch();
}

void Drag::refuse() { goHome(shake()); }

void Drag::goHome(const Action& first) {
  // Makes a second call harmless, for instance when onDrop has already refused the item.
  if (!isCarried()) return;
  state_ = State::returning;
  item().unbindTouch();
  if (!home_.parent) return arriveHome();
  if (first.duration() + definition_.homeTime == 0) return arriveHome();
  // The item may still hang in the layer it was lifted into, so home is converted by way of the
  // world to its present parent.
  const Vec2 goal = item().toParent(home_.parent->toWorld(home_.position));
  flight_ = item().line(first, moveTo(definition_.homeTime, goal));
  // Timed here, so that the item comes home even if its own actions are stopped on the way.
  plan(first.duration() + definition_.homeTime, [this] { arriveHome(); });
}

void Drag::arriveHome() {
  flight_.stop();
  if (!home_.parent) return item().removeFromParent();  // Its tray has left meanwhile.
  item().moveToParent(*home_.parent, home_.z);
  item().setPosition(home_.position).setScale(home_.scale);
  state_ = State::resting;
  listen();
  if (definition_.guide) definition_.guide->standby();
  call(definition_.onHome);
}

}  // namespace nibbleton
