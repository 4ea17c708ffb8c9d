/*
 * Lets a bow tie be dragged from the tray and judges it against the lollipop that is wishing. A
 * drop and a short rest both lead to collise(): out of reach nothing happens, a wrong tie is
 * refused, and the wished one flies to the collar and is removed.
 */
#include "nibbleton/chains/lollipop/lollipoptie/tie.h"

#include "nibbleton/chains/lollipop/lollipoptie/tie_layer.h"
#include "nibbleton/chains/lollipop/lollipoptie/wisher.h"
#include "sounds/lollipop.h"

namespace nibbleton::lollipop {
namespace {

constexpr double kHeadroom = 100;
constexpr Vec2 kCollar{202.8, 143.5};

}  // namespace

std::string tieImage(int id) { return fmt::format("lollipop/tie/tie{}.png", id); }

void Tie::popUp(Seconds wait) {
  // The tie can be dragged only once it has grown to full size.
  line(delay(wait), eased(Ease::elasticOut, scaleTo(0.9, 1), 0.3), [this] { allowDrag(); });
}

void Tie::allowDrag() {
  drag_ = add<Drag>(Drag::Definition{
      .guide = &layer_.guide(),
      .heldScale = 1.5,
      .heldZ = 150,
      .heldIn = layer_,
      .bounds = Rect{0, 0, screen().width, screen().height - kHeadroom},
      .homeScale = 1,
      .canTake = [this](const Touch&) { return layer_.tiesAreOn(); },
      .onMove =
          [this](Drag&) {
            // Each move starts the 0.2 s again, so the time runs out only when the finger rests.
            heldStill_.stop();
            heldStill_ = plan(0.2, [this] { collise(); });
          },
      .onDrop = [this](Drag&) { collise(); },
  });
}

void Tie::hint() { run(repeat(2, sequence(scaleTo(0.1, 1.2), scaleTo(0.1, 0.85)))); }

void Tie::letGo() {
  heldStill_.stop();
  // There is no drag yet while the tie still pops up.
  if (drag_) drag_->goHome();
}

void Tie::collise() {
  heldStill_.stop();
  Wisher& lollipop = layer_.current();
  if (!lollipop.isReachedBy(*this)) return;
  if (!lollipop.wants(id_)) return lollipop.refuse();
  putOn();
}

void Tie::putOn() {
  Wisher& lollipop = layer_.current();
  // Comes before onTieAccepted(), which calls letGo() on the ties in its list, this one included.
  drag_->settle();
  lollipop.accept();
  layer_.onTieAccepted();
  line(snapTo(screen().at(kCollar)), effect(fx::tieOn), weakly(lollipop, [&lollipop] { lollipop.tieShow(); }),
       removeSelf());
}

}  // namespace nibbleton::lollipop
