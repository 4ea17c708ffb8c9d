#pragma once

#include "nibbleton/chains/noodle/small_noodle.h"

namespace nibbleton::noodle {

class BlowdryLayer;

/// A noodle under two sets of drops. Each takes a second of blowing, in any number of passes.
class WetNoodle : public SmallNoodle {
 public:
  explicit WetNoodle(BlowdryLayer& layer) : SmallNoodle(Look::wet), layer_(layer) {}

  /// Comes to where it stands now from `way` to the left.
  void walkIn(double way, Seconds time);
  /// It has arrived and is not dry yet.
  bool needsDrying() const { return state_ == State::dripping || state_ == State::blown; }
  /// Where the dryer reaches it, on the screen.
  Rect colliseRect() const;

  /// Whether the air is on it now. A noodle that does not need drying takes no notice.
  void setBlown(bool blown);

 private:
  enum class State { arriving, dripping, blown, dry };

  void left();
  void stopBlow();
  void showDroplet();
  void rejoice();
  void walkOut();

  BlowdryLayer& layer_;
  State state_ = State::arriving;
  Ref<Sprite> left_;  // Stands in for the armature during a pass.
  Ref<ParticleSystem> waterParticle_;
  int blowTicks_ = 0;
};

}  // namespace nibbleton::noodle
