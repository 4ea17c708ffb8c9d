#pragma once

#include "nibbleton/characters/doughnut_base.h"

namespace nibbleton::doughnut {

class OpenLayer;

/// A plain doughnut on its plate. Once its touch is bound, a tap makes it jump down and walk off.
class Jumper : public DoughnutBase {
 public:
  struct Definition {
    int id = 1;
    Side exit = Side::left;
    int walkZ = 0;
  };

  Jumper(OpenLayer& layer, Definition definition);

  void sayHi(Wave wave);

 protected:
  Claim onTouchBegan(const Touch& touch) override;
  void movementHandler(MoveEvent event, const std::string& move) override;

 private:
  void jumpToFloor();
  void walkOut();

  OpenLayer& layer_;
  Definition definition_;
};

}  // namespace nibbleton::doughnut
