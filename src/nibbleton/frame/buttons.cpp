/*
 * Adds a button near the right edge of a step layer that runs the caller's callback when pressed
 * and then releases the app's touch lock.
 */
#include "nibbleton/frame/buttons.h"

#include "framework/app.h"
#include "framework/scale_button.h"
#include "names/g.h"
#include "nibbleton/toolkit/tools.h"

namespace nibbleton {
namespace {

class NextButton : public zq::ScaleButton {
 public:
  using ScaleButton::ScaleButton;

 protected:
  Claim onTouchBegan(const Touch& touch) override {
    // Actions still running on the button end before the press is handled, so that they cannot
    // work against its scaling.
    stopAllActions();
    return ScaleButton::onTouchBegan(touch);
  }
};

}  // namespace

Node& addNextButton(StepLayer& layer, int z, Callback pressed) {
  const auto tap = [&layer, pressed = std::move(pressed)] {
    // The callback runs first, so a touch lock that it sets is released as well. The layer is used
    // again afterwards and has to outlive the call.
    pressed();
    layer.game().app().locks().touchLock = false;
  };
  const zq::ScaleButton::Definition definition{.image = g::pictures::button_btn_backforward,
                                               .onTap = tap,
                                               .tapSound = fx::button,
                                               .reacts = zq::ScaleButton::Reacts::onPress,
                                               .scaleBegan = 0.6,
                                               .scaleTime = 0.2};
  Node& button = layer.addAt<NextButton>(z, definition);
  Tools::setNodeName(button, "NextBtn");
  return button.setPosition({getButtonX_Right(layer.screen()), layer.screen().height - kButtonMargin});
}

}  // namespace nibbleton
