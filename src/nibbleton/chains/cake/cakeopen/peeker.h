#pragma once

#include "nibbleton/chains/cake/cakeopen/gift_box.h"
#include "nibbleton/characters/cake_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cake {

/// The bare cake in its box. It peeks out until it is tapped, then jumps out, waves and leaves.
class Peeker : public CakeBase {
 public:
  Peeker(Node& layer, GiftBox& box) : CakeBase({.plain = true}), layer_(layer), box_(box) {}

  /// The lid has gone.
  void openTouch();

 protected:
  void onRender() override;
  void movementHandler(MoveEvent event, const std::string& move) override;

 private:
  void peek();
  void jumpOutBox();
  Action waveHand();
  void walkOff();

  Node& layer_;
  Ref<GiftBox> box_;
  HeldSound walkSound_{*this};
};

}  // namespace nibbleton::cake
