/*
 * Builds the bubble and its wish, then runs it through growing, hovering and shrinking. Each phase
 * is a queue of actions, and popUp and dismiss stop whatever runs before they start their own.
 */
#include "nibbleton/toolkit/wish_bubble.h"

namespace nibbleton {

// The base is initialised before the member, so the image is read before the definition is moved
// from.
WishBubble::WishBubble(Definition definition) : Prop(definition.image), definition_(std::move(definition)) {}

void WishBubble::onRender() {
  Prop::onRender();
  setFlipX(definition_.mirrored).setAnchor(definition_.anchor);
  add<Sprite>(definition_.wish).setPosition(definition_.wishAt).setScale(definition_.wishScale);
  popUp(definition_.growTime);
}

void WishBubble::popUp(Seconds growTime) {
  const Definition& bubble = definition_;
  stopAllActions();
  setVisible(true).setScale(0).setPosition(bubble.from.value_or(bubble.position));
  line(together(scaleTo(growTime, bubble.scale * bubble.overshoot), moveTo(growTime, bubble.position)),
       scaleTo(bubble.overshoot == 1 ? 0 : 0.15, bubble.scale), [this] {
         hover();
         // Emptied before the call, so a later popUp, even one made from inside the callback, does
         // not report again.
         if (const Callback shown = std::exchange(definition_.onShown, {})) shown();
       });
}

void WishBubble::hover() {
  const Seconds time = definition_.driftTime;
  if (time == 0) return;
  const auto sway = [time](Vec2 offset, double scale) {
    return eased(Ease::sineInOut, together(moveBy(time, offset), scaleTo(time, scale)));
  };
  // The two moves cancel out, so the bubble does not wander over many cycles.
  cycle(sway(definition_.drift, definition_.scale * definition_.swell),
        sway(-definition_.drift, definition_.scale));
}

void WishBubble::dismiss(Seconds time) {
  stopAllActions();
  line(scaleTo(time, 0), removeSelf());
}

}  // namespace nibbleton
