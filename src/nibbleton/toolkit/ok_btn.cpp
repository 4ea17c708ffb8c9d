/*
 * Hangs the tick by its top edge, swings it to angle 0 and, when pressed, draws it up and removes
 * it.
 */
#include "nibbleton/toolkit/ok_btn.h"

#include "names/common.h"
#include "nibbleton/toolkit/motions.h"

namespace nibbleton {

void OkBtn::onRender() {
  Prop::onRender();
  setAnchor({0.5, 1});
  run(eased(Ease::elasticOut, rotateTo(1.5, 0), 0.5));
  Sprite& tick = add<Sprite>(pictures::ok_tick).setName("okBtn").setPosition({middle().x, -36});
  tick.bindPress([this, &tick] {
    // Unbound first, so a second press during the exit cannot call `pressed_` again.
    tick.unbindTouch();
    tick.run(wobble(0.15, 0.07));
    line(effect(fx::tap), eased(Ease::backIn, moveBy(0.5, {0, 200})), removeSelf());
    pressed_();
  });
}

}  // namespace nibbleton
