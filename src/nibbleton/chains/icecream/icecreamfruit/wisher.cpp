/*
 * Steps an ice cream through a shuffled list of wishes. It walks in and shows a bubble, and the
 * layer reports each choice: a wrong one keeps the wish, a right one removes the bubble and leads
 * to the next wish or to the exit. wishNo_ selects both the fruit wished for and its place on the
 * plate.
 */
#include "nibbleton/chains/icecream/icecreamfruit/wisher.h"

#include "names/icecream.h"
#include "nibbleton/chains/icecream/icecreamfruit/fruit_layer.h"
#include "sounds/icecream.h"

namespace nibbleton::icecream {

using namespace rig::bjl_guge;
namespace {

constexpr Vec2 kWings{-130, 193};
constexpr double kStand = 170;
constexpr Vec2 kFrameStart{167, 251}, kFrameRest{245, 311};
constexpr std::array<Vec2, 5> kOnPlate{{{100, 77}, {56, 76}, {140, 81}, {115, 74}, {102, 96}}};

}  // namespace

void Wisher::onRender() {
  Waiter::onRender();
  setPosition(kWings);
  // Five of the six are wished for, so the shuffle also decides which fruit is left out.
  random().shuffle(fruitIds_);
  laughNo_ = random().between(1, 2);
}

void Wisher::enter() {
  walkTo(kStand + screen().xOffset, [this] {
    breathState();
    loadFrame();
    plan(1, [this] { layer_.guide().standby(); });
  });
}

void Wisher::loadFrame() {
  frame_ = add<WishBubble>(WishBubble::Definition{.image = pictures::fruit_frame,
                                                  .position = kFrameRest,
                                                  .wish = fruitImage(wantFruitId()),
                                                  .wishAt = {117, 79},
                                                  .from = kFrameStart,
                                                  .growTime = 0.4,
                                                  .overshoot = 1,
                                                  .driftTime = 0,
                                                  .onShown = [this] { layer_.unlockFruits(); }});
  frame_->run(breath());
}

void Wisher::wrongChoice() {
  // The breathing may have been stopped midway, so the bubble is put back at its rest before it
  // breathes again.
  frame_->stopAllActions();
  frame_->setPosition(kFrameRest);
  act(moves::bjl_xuancuo, [this] {
    breathState();
    frame_->run(breath());
  });
}

void Wisher::correctChoice() {
  frame_.remove();
  // Right choices use consecutive entries: from a start of 2, five of them read 2 to 6.
  playEffect(fx::laugh[laughNo_++]);
  act(moves::bjl_xuandui, [this] {
    breathState();
    // At the fifth wish wishNo_ is 4, and 4 + 1 < 5 fails, so the ice cream leaves. wishNo_ stays
    // on the last wish.
    if (wishNo_ + 1 < kOnPlate.size()) return wishAgain();
    plan(1, [this] { out(); });
  });
}

void Wisher::loadFruitInPlate() {
  plate().add<Sprite>(fruitImage(wantFruitId())).setPosition(kOnPlate[wishNo_]).setScale(kFruitScale);
}

void Wisher::wishAgain() {
  // Raised first, because loadFrame reads the wish through it.
  ++wishNo_;
  loadFrame();
  layer_.guide().standby();
}

void Wisher::out() {
  playEffect(fx::hopAlong);
  walkTo(kWings.x, [this] {
    IcecreamFruits received;
    // Handed on in the order wished, without the fruit left over.
    std::copy_n(fruitIds_.begin(), received.fruitIds.size(), received.fruitIds.begin());
    Tools::whiteEnterScene(after<"icecreamfruit">, layer_, received);
  });
}

}  // namespace nibbleton::icecream
