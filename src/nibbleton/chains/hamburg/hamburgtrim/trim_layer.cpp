/*
 * Runs the step in two halves, pulling leaves off a lettuce and then carrying them to a plate,
 * with an idle guide for each. The lettuce calls moveBoardToRight after its last leaf, which stops
 * the first guide, makes room for the waiter and unlocks the leaves. Leaves put themselves on the
 * board's list and report through isTakeOver when they have landed on the plate.
 */
#include "nibbleton/chains/hamburg/hamburgtrim/trim_layer.h"

#include "names/hamburg.h"
#include "nibbleton/chains/hamburg/hamburgtrim/vegetable.h"
#include "nibbleton/chains/hamburg/spring.h"
#include "sounds/hamburg.h"

namespace nibbleton::hamburg {
namespace {

constexpr Vec2 kVegetable{480, 350}, kVegetableFall{0, -720};
constexpr Vec2 kBoard{480, 180}, kBoardRise{0, 370}, kBoardShift{150, 0};
constexpr Vec2 kHamburg{210, 251};
constexpr Vec2 kFinger{490, 340}, kPull{0, -100};

}  // namespace

void TrimLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::vegetables_bg);
  vegetable_ = addAt<Vegetable>(50, *this).setPosition(screen().at(kVegetable) - kVegetableFall);
  board_ = addAt<Sprite>(5, pictures::board).setPosition(screen().at(kBoard) - kBoardRise).setScale(0.7);
}

void TrimLayer::onEnterTransitionFinish() {
  playEffect(fx::board);
  playVoice(voice::freshLettuce);
  board_->run(springBy(0.8, kBoardRise));
  vegetable_->line(springBy(0.8, kVegetableFall), [this] { showFirstPull(); });
}

// The first finger is in view while it waits; those that follow are not.
void TrimLayer::showFirstPull() {
  pullGuide_.show(Swipe{
      .from = screen().at(kFinger), .by = kPull, .time = 0.5, .wait = 2.5, .fadeOut = 0.2, .once = true});
  // The first guide's 2.5 seconds of waiting, 0.5 of swiping and 0.2 of fading add up to 3.2.
  vegetable_->plan(3.2, [this] { pullGuide_.standby(); });
}

void TrimLayer::showPull() {
  pullGuide_.showIfNone(
      {.from = screen().at(kFinger), .by = kPull, .time = 0.5, .fadeIn = 0.5, .fadeOut = 0.2, .pause = 2});
}

void TrimLayer::pulseALeaf() { carryGuide_.pulseOneOf(vegetableOnboard_, {.factor = 1.2}); }

void TrimLayer::moveBoardToRight() {
  pullGuide_.stopStandby();
  board_->line(springBy(0.8, kBoardShift), [this] { carryGuide_.standby(); });
  // Leaves missing from the list now would neither move with the board nor become draggable, so
  // all six must have landed before this call.
  for (const Ref<Leaf>& leaf : vegetableOnboard_)
    leaf->line(springBy(1, kBoardShift), [leaf] { leaf->allowDrag(); });

  hamburg_ = add<Waiter>(
      Waiter::Definition{.id = 1, .stop = screen().at(kHamburg), .way = 365, .laugh = fx::walkLaugh[1]});
  // An unseen rectangle over the hamburger, against which dragged leaves are tested. It is set
  // well before the springs above end and allow dragging.
  hitBox_ = Tools::loadHelpRect(*hamburg_, {}, hamburg_->size(), 1, {0, 0}).setOpacity(0);
  hamburg_->walkIn();
}

void TrimLayer::isTakeOver() {
  if (++servedNum_ < Leaf::kCount) return carryGuide_.standby();
  carryGuide_.stopStandby();
  plan(0.5, [this] {
    // The opposite of the entrance, so the board sinks back by the same 370.
    board_->run(springBy(0.8, -kBoardRise));
    hamburg_->walkOut(1, [this] { Tools::whiteEnterScene(after<"hamburgtrim">, *this); });
  });
}

}  // namespace nibbleton::hamburg
