#include "nibbleton/services/button_layer_base.h"

#include "framework/app.h"

namespace nibbleton {
namespace {

constexpr double kMargin = 60;

}  // namespace

void ButtonLayerBase::onRender() {
  StepLayer::onRender();
  backBtn_ = add<engine::Sprite>("g/button/btn_back.png")
                 .setName("btnBack")
                 .setPosition({kMargin, screen().height - kMargin})
                 .bindPress([this] { btnBackEvent(); });
}

void ButtonLayerBase::btnBackEvent() {
  if (!game().data().backBtnTouch) return;
  playEffect(fx::button);
  game().app().director().pressBack();
}

}  // namespace nibbleton
