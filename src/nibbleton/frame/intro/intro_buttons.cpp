/*
 * Puts a next button over what the base layer renders; a tap enters select first and then records
 * Event::introSkipped.
 */
#include "nibbleton/frame/intro/intro_buttons.h"

#include "framework/app.h"
#include "nibbleton/frame/buttons.h"

namespace nibbleton::intro {

void IntroButtons::onRender() {
  ButtonLayerBase::onRender();
  addNextButton(*this, 10, [this] {
    game().enterSelect();
    record(Event::introSkipped);
  });
  if (params_.formSelect) game().app().host().openCurtains(*this);
}

}  // namespace nibbleton::intro
