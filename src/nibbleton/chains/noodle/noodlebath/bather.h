#pragma once

#include "names/noodle.h"
#include "nibbleton/chains/noodle/small_noodle.h"

namespace nibbleton::noodle {

class BathLayer;

/// Where a noodle bathes, and how it leaves.
struct BathPlace {
  struct Leap {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
    int z;
  };

  Vec2 at;
  double turn;
  Side facing;
  int depth;
  Leap leap;
  Side exit;
};

/// A noodle of the bath. It waits out of sight until it is sent in.
class Bather : public SmallNoodle {
 public:
  Bather(BathLayer& layer, const BathPlace& place) : SmallNoodle(Look::wavy), layer_(layer), place_(place) {}

  void walkToLadder();
  /// It climbs at the second of two calls: its own from the foot of the ladder, and the layer's once the
  /// ladder is free.
  void callUp();
  void walkUp();

  /// From now on the water stays still while the noodle bobs in it.
  void leaveCoverInPool();
  void soak();
  void blowBubbles();

  /// Each starts the guide's next wait when it is over.
  void waveFromLadder();
  void waveFromWater();
  bool isWaving() const { return armature().move() == rig::mt_dh::moves::mt_dzh2; }

 protected:
  void onRender() override;
  Claim onTouchBegan(const Touch& touch) override;

 private:
  void jumpDown();
  void splashIn();
  void swim();
  void straighten();
  void jumpOut();
  void walkOut();
  void splash();
  void leaveFootprint();

  BathLayer& layer_;
  BathPlace place_;
  Ref<Sprite> cover_;  // The water in front of its lower half.
  bool canUp_ = false;
};

}  // namespace nibbleton::noodle
