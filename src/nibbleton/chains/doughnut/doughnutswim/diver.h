#pragma once

#include "nibbleton/characters/doughnut_base.h"

namespace nibbleton::doughnut {

class Pool;
class Ropes;
class SwimLayer;

/// A doughnut that drops in on ropes, is dragged into a pool, and is tapped out of it again.
class Diver : public DoughnutBase {
 public:
  enum class State { busy, hanging, floating };

  static constexpr int kZ = 100;

  Diver(SwimLayer& layer, int id);

  State state() const { return state_; }
  /// Waves and hops in its pool, to ask for a tap.
  void sayHello();

 protected:
  void onRender() override;
  Claim onTouchBegan(const Touch& touch) override;
  Follow onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void dropIn();
  void swing();
  void jumpToPool(Pool& pool);
  void dip();
  void surface();
  void jumpOut();
  void walkOut();
  void leaveFootprint();

  SwimLayer& layer_;
  int id_;
  State state_ = State::busy;
  Ref<Ropes> ropes_;
  Ref<Pool> pool_;
  HeldSound laugh_{*this};
  HeldSound creak_{*this};
  bool hasCreaked_ = false;  ///< In this drag.
};

}  // namespace nibbleton::doughnut
