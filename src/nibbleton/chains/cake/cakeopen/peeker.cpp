#include "nibbleton/chains/cake/cakeopen/peeker.h"

#include "nibbleton/chains/cake/cakeopen/gift_box.h"
#include "sounds/cake.h"

namespace nibbleton::cake {
namespace {

// In the box's coordinates.
constexpr Vec2 kInBox{150, 30}, kLanding{500, 30};
constexpr double kScale = 0.6, kPeekHeight = 60, kJumpPull = 400;

}  // namespace

void Peeker::onRender() {
  CakeBase::onRender();
  setAnchor({0.5, 0}).setPosition(kInBox).setScale(kScale);
}

void Peeker::movementHandler(MoveEvent event, const std::string& move) {
  if (event == MoveEvent::complete && (move == "dg_dazhaohujieshu" || move == "dg_ld")) breath();
}

void Peeker::openTouch() {
  bindPress([this] { jumpOutBox(); });
  plan(1, [this] { peek(); });
}

void Peeker::peek() {
  cycle(together(perform("dg_zbdzh"), moveBy(getAnimationTime("dg_zbdzh"), {0, kPeekHeight})),
        effect(fx::hello), perform("dg_dzh"),
        together(perform("dg_ld"), moveBy(getAnimationTime("dg_ld"), {0, -kPeekHeight})), delay(3));
}

void Peeker::jumpOutBox() {
  unbindTouch();
  stopAllActions();
  const Vec2 from = worldPosition(), to = box_.toWorld(kLanding);
  box_.release(*this);
  playEffect(fx::jumpOut);
  playInTurn({"dg_zbtiao", "dg_tiao", "dg_luodi"});
  const double top = from.y + kJumpPull;
  line(bezierTo(0.7, {from.x, top}, {(from.x + to.x) / 2, top}, to), say(voice::lovelyCake), waveHand(),
       [this] { walkOff(); });
}

Action Peeker::waveHand() {
  return sequence(perform("dg_zbdazhaohu"), effect(fx::hello), perform("dg_dazhaohuxh"),
                  playing("dg_dazhaohujieshu"));
}

void Peeker::walkOff() {
  walkSound_.start(fx::walk);
  walk();
  line(delay(0.2), moveBy(2, {400 + screen().xOffset, 0}));
  plan(0.9, [this] {
    walkSound_.stop();
    Tools::whiteEnterScene("cakediy", layer_);
  });
}

}  // namespace nibbleton::cake
