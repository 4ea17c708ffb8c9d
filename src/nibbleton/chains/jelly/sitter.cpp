/*
 * Handles the carrying of a jelly to a seat, for steps that supply the seat's position and what
 * follows. The drag's callbacks switch the moves, and a drop near a free seat ends the drag and
 * leads to onSeated().
 */
#include "nibbleton/chains/jelly/sitter.h"

#include "names/jelly.h"
#include "sounds/jelly.h"

namespace nibbleton::jelly {

using namespace rig::gd_sg1;

void Sitter::allowDrag(Drag::Definition drag) {
  constexpr double kHeadroom = 100;
  // The grip is read here, so the caller must have set it.
  drag.bounds = Rect{0, drag.grip->y, screen().width, screen().height - kHeadroom};
  drag.guide = &guide_;
  drag.onTake = [this](Drag&) { play(moves::gd_td_kz); };
  drag.onDrop = [this](Drag& dropped) { sitIfNear(dropped); };
  drag.onHome = [this](Drag&) { play(idleMove_); };
  add<Drag>(std::move(drag));
}

void Sitter::waitForChild() {
  play(idleMove_);
  guide_.standby();
}

void Sitter::wave() {
  play(moves::gd_zs, [this] { waitForChild(); });
  line(delay(0.4), effect(fx::greet));
}

void Sitter::sitIfNear(Drag& drag) {
  const std::optional<int> no = seats_.take(position());
  // Without a seat the drag is not settled, and the jelly goes back to idling when it gets home.
  if (!no) return;
  // The number must be set before seatPosition() is called, since Rider finds its slide by it.
  seatNo_ = *no;
  drag.settle();
  playInTurn({moves::gd_td_ld, idleMove_});
  line(jumpTo(0.2, seatPosition(), 50), effect(fx::seated), particles("particle/sit.plist", {100, 5}),
       [this] { onSeated(); });
}

}  // namespace nibbleton::jelly
