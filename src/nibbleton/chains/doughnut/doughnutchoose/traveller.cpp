/*
 * Takes one doughnut from the edge of the screen into its carriage. It walks in, arrives, wishes
 * for a number and can be dragged once the wish bubble has shown. A drop on the wished carriage
 * leads through tryToBoard to aboard, which tells the layer; after a drop elsewhere it stays on
 * the platform and can be tried again.
 */
#include "nibbleton/chains/doughnut/doughnutchoose/traveller.h"

#include "names/doughnut.h"
#include "nibbleton/chains/doughnut/doughnutchoose/carriage.h"
#include "nibbleton/chains/doughnut/doughnutchoose/choose_layer.h"
#include "sounds/doughnut.h"

namespace nibbleton::doughnut {

using namespace rig::ttq_dh;
namespace {

constexpr Vec2 kEntrance{1055, 90}, kWaitingPlace{780, 90};
/// The drag keeps this far from the top of the screen.
constexpr double kHeadroom = 120;
constexpr Vec2 kAboveSeat{88, 205}, kSink{0, -80};

}  // namespace

Traveller::Traveller(ChooseLayer& layer, int number, int colorId)
    : DoughnutBase({.colorId = colorId}), layer_(layer), number_(number) {}

void Traveller::onRender() {
  DoughnutBase::onRender();
  Tools::setNodeName(*this, "doughnut_{}", number_);
  hideBeads();
  setPosition(offScreen(*this, Side::right, screen().at(kEntrance)));
  walk(Side::left);
  walkSound();
  line(moveTo(1.5, screen().at(kWaitingPlace)), [this] { arrive(); });
}

void Traveller::arrive() {
  closeWalkSound();
  turnTo(Side::right);
  showFront();
  // Just the first doughnut acts out the search and has the voice explain it. The later ones wish
  // at once.
  if (number_ > 1) {
    breath(Breath::creamed);
    return wish();
  }
  playEffect(fx::amazed);
  playVoice(voice::whichCarriage);
  findCar([this] {
    expectation();
    wish();
  });
}

void Traveller::wish() {
  // The draw uses the number up for the other doughnuts, so wish must run once for each. That is
  // how four doughnuts come to want four different carriages.
  seatNumber_ = layer_.drawSeatNumber();
  thinkFrame_ = add<WishBubble>(
      WishBubble::Definition{.position = {10, 105},
                             .anchor = {1, 0},
                             .scale = 0.7,
                             .wish = fmt::format("doughnut/choose/number/{}.png", seatNumber_),
                             .wishAt = {97, 73},
                             .growTime = 0.25,
                             .overshoot = 1,
                             .drift = {0, -5},
                             .swell = 1,
                             .driftTime = 1,
                             .onShown = [this] { allowDrag(); }});
}

void Traveller::allowDrag() {
  add<Drag>(Drag::Definition{.bounds = Rect{0, 0, screen().width, screen().height - kHeadroom},
                             .jumpsToFinger = true,
                             .homeTime = 0.1,
                             .onTake =
                                 [this](Drag&) {
                                   dragAct();
                                   // Hidden rather than removed, because onHome pops the same
                                   // bubble up again.
                                   thinkFrame_->setVisible(false);
                                 },
                             .onDrop = [this](Drag& drag) { tryToBoard(drag); },
                             .onHome =
                                 [this](Drag&) {
                                   expectation();
                                   thinkFrame_->popUp(0.5);
                                 }});
}

void Traveller::tryToBoard(Drag& drag) {
  Carriage* carriage = layer_.carriageUnder(*this);
  // Returning without settling the drag leaves the doughnut free to go home, where onHome brings
  // back the waiting pose and the bubble.
  if (!carriage || carriage->id() != seatNumber_) return;
  drag.settle();
  aboard(*carriage);
}

void Traveller::aboard(Carriage& carriage) {
  thinkFrame_.remove();
  // From here on the position counts from the carriage body, not the screen. The doughnut is
  // placed at (88, 205) and sinks by 80 to (88, 125).
  Tools::changeParent(*this, carriage.body(), -1);
  setPosition(kAboveSeat);
  playEffect(fx::hopAboard);
  const Seconds sitting = play(moves::ttqcs_zx, [this] {
    breath(Breath::seated);
    showSide();
  });
  // Sinking takes half of the sitting move, so the layer hears of the passenger while that move
  // still plays. If it lasts 1 second, the next doughnut or the departure starts after 0.5.
  line(moveBy(sitting / 2, kSink),
       [this] { layer_.noteSeated({.carriageId = seatNumber_, .passengerId = colorId()}); });
}

}  // namespace nibbleton::doughnut
