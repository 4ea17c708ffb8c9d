/*
 * Lets the cake peek out of the box in a loop until a tap breaks it off, then strings jump,
 * greeting and exit together. The cake starts as a child of the box and moves to the layer for the
 * jump.
 */
#include "nibbleton/chains/cake/cakeopen/peeker.h"

#include "names/cake.h"
#include "nibbleton/chains/cake/cakeopen/gift_box.h"
#include "sounds/cake.h"

namespace nibbleton::cake {

using namespace rig::dangao_guge;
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
  // Peeking and waving end with these moves, so the cake breathes through the pause between two
  // peeks.
  if (event == MoveEvent::complete && (move == moves::dg_dazhaohujieshu || move == moves::dg_ld)) breath();
}

void Peeker::openTouch() {
  bindPress([this] { jumpOutBox(); });
  plan(1, [this] { peek(); });
}

void Peeker::peek() {
  // Up 60 and down 60, each for as long as its move lasts, so the loop does not drift.
  cycle(together(perform(moves::dg_zbdzh), moveBy(getAnimationTime(moves::dg_zbdzh), {0, kPeekHeight})),
        effect(fx::hello), perform(moves::dg_dzh),
        together(perform(moves::dg_ld), moveBy(getAnimationTime(moves::dg_ld), {0, -kPeekHeight})), delay(3));
}

void Peeker::jumpOutBox() {
  unbindTouch();
  stopAllActions();
  // Both points are taken before release() changes the parent and sets the box wobbling.
  const Vec2 from = worldPosition(), to = box_->toWorld(kLanding);
  box_->release(*this);
  playEffect(fx::jumpOut);
  playInTurn({moves::dg_zbtiao, moves::dg_tiao, moves::dg_luodi});
  // The first control point is straight above the cake, so it clears the box before it turns
  // aside.
  const double top = from.y + kJumpPull;
  line(bezierTo(0.7, {from.x, top}, {(from.x + to.x) / 2, top}, to), say(voice::lovelyCake), waveHand(),
       [this] { walkOff(); });
}

Action Peeker::waveHand() {
  return sequence(perform(moves::dg_zbdazhaohu), effect(fx::hello), perform(moves::dg_dazhaohuxh),
                  playing(moves::dg_dazhaohujieshu));
}

void Peeker::walkOff() {
  walkSound_.start(fx::walk);
  walk();
  line(delay(0.2), moveBy(2, {400 + screen().xOffset, 0}));
  // The scene changes while the cake is still walking, 0.7 s into its 2 s.
  plan(0.9, [this] {
    walkSound_.stop();
    Tools::whiteEnterScene(after<"cakeopen">, layer_);
  });
}

}  // namespace nibbleton::cake
