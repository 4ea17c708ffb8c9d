#pragma once

#include "nibbleton/characters/noodle_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::noodle {

class DyeLayer;

/// A noodle that stands still to be painted. Meanwhile a canvas takes the place of its body.
class Model : public NoodleBase {
 public:
  Model(DyeLayer& layer, int id) : NoodleBase({.id = id}), layer_(layer), id_(id) {}

  /// Sets off from out of sight after `wait`.
  void walkIn(Vec2 place, Seconds wait);

 private:
  void startDraw();
  void changeImg();
  void happy();
  void walkOut();

  DyeLayer& layer_;
  int id_;
  Ref<Canvas> canvas_;
};

}  // namespace nibbleton::noodle
