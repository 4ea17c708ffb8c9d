#pragma once

#include "names/hamburg.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::hamburg {

class AddLayer;

/// A plate of lettuce (id 1), patties (2) or tomato (3). When it is empty a full one takes its place.
class Plate : public Prop {
 public:
  /// `serial` counts the plates of this kind.
  Plate(AddLayer& layer, int id, int serial)
      : Prop(pictures::add_plate), layer_(layer), id_(id), serial_(serial) {}

  /// Leaves shortly, if by then no food lies on it.
  void checkAfterThrow();

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;

 private:
  AddLayer& layer_;
  int id_;
  int serial_;
  bool leaving_ = false;
};

}  // namespace nibbleton::hamburg
