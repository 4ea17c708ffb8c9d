#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::lollipop {

class TieLayer;

std::string tieImage(int id);

/// A bow tie in the tray. It is judged when it is let go, or when it has been held still for a moment.
class Tie : public Prop {
 public:
  Tie(TieLayer& layer, int id) : Prop(tieImage(id)), layer_(layer), id_(id) {}

  int id() const { return id_; }
  /// Grows after `wait`, and can then be dragged.
  void popUp(Seconds wait);
  void hint();
  /// Goes back to the tray if a finger holds it.
  void letGo();

 private:
  void allowDrag();
  void collise();
  void putOn();

  TieLayer& layer_;
  int id_;
  Ref<Drag> drag_;
  ActionHandle heldStill_;
};

}  // namespace nibbleton::lollipop
