/*
 * Adds a back button to the layer and turns its taps into a back press on the director, unless
 * backBtnTouch is off.
 */
#include "nibbleton/services/button_layer_base.h"

#include "framework/app.h"
#include "framework/scale_button.h"
#include "names/g.h"

namespace nibbleton {
namespace {

constexpr double kMargin = 60;

}  // namespace

void ButtonLayerBase::onRender() {
  StepLayer::onRender();
  const zq::ScaleButton::Definition back{.image = g::pictures::button_btn_back,
                                         .onTap = [this] { btnBackEvent(); }};
  // On a screen 640 high this is (60, 580).
  backBtn_ = add<zq::ScaleButton>(back).setName("btnBack").setPosition({kMargin, screen().height - kMargin});
}

void ButtonLayerBase::btnBackEvent() {
  if (!game().data().backBtnTouch) return;
  playEffect(fx::button);
  game().app().director().pressBack();
}

}  // namespace nibbleton
