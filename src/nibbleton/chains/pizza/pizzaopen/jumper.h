#pragma once

#include "names/pizza.h"
#include "nibbleton/characters/pizza_base.h"

namespace nibbleton::pizza {

class OpenLayer;

/// A slice come to life: it jumps out of the box, waves if no other is waving, and walks off the screen.
class Jumper : public PizzaBase {
 public:
  struct Route {
    Vec2 jump;
    double walk = 0;  ///< To the right; further on a wide screen.
  };

  Jumper(OpenLayer& layer, int id, const Route& route)
      : PizzaBase({.animName = rig::ps::moves::ps1_huxi, .id = id}), layer_(layer), route_(route) {}

  void jumpAndOut();

 private:
  Side exit() const { return route_.walk < 0 ? Side::left : Side::right; }
  void greet();
  void walkOut();

  OpenLayer& layer_;
  Route route_;
};

}  // namespace nibbleton::pizza
