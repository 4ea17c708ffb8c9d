/*
 * Walks a hamburger in from the side and out again, with a plate node that follows the rig's plate
 * bone. ready_ is true from standStill until walkOut, and callers check it before serving.
 */
#include "nibbleton/chains/hamburg/waiter.h"
#include "names/hamburg.h"

namespace nibbleton::hamburg {

using namespace rig::hbn_dh;

void Waiter::onRender() {
  HamburgBase::onRender();
  setScale(kScale).setZ(10).setPosition(definition_.stop);
  wings_ = offScreen(*this, definition_.side, definition_.stop + towards(definition_.side, definition_.way));
  setPosition(wings_);
  plate_ = addAt<Node>(1);
  // The bone's place in the starting pose. onTick gives the plate the bone's movement since then,
  // so a bone that has moved by (3, 4) puts the plate at (3, 4), and one at rest puts it at zero.
  restPivot_ = platePivot();
  setTicking(true);
}

void Waiter::onTick() { plate_->setPosition(platePivot() - restPivot_); }

void Waiter::walkIn(Callback onArrive, Callback onReady) {
  playEffect(definition_.laugh);
  walk(definition_.side == Side::left ? Side::right : Side::left, 1, definition_.stop,
       [this, onArrive = std::move(onArrive), onReady = std::move(onReady)] {
         if (onArrive) onArrive();
         // Only the second hamburger has a move for stopping.
         if (id() == 1) return standStill(onReady);
         animalPlay(moves::tz2, [this, onReady] { standStill(onReady); });
       });
}

void Waiter::standStill(const Callback& onReady) {
  animalPlay(moves::hx3);
  ready_ = true;
  if (onReady) onReady();
}

void Waiter::walkOut(Seconds time, Callback then) {
  // Cleared before the first step, so nothing more is served to a hamburger on its way out.
  ready_ = false;
  walk(definition_.side, time, wings_, std::move(then));
}

void Waiter::walk(Side towards, Seconds time, Vec2 goal, Callback then) {
  turnTo(towards);
  animalPlay(moves::zou2);
  playWalkSoundEffectTimer();
  line(
      moveTo(time, goal), [this] { closeWalkSoundEffectTimer(); }, std::move(then));
}

}  // namespace nibbleton::hamburg
