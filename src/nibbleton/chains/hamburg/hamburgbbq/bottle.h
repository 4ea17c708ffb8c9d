#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::hamburg {

class BbqLayer;

/// A shaker of salt (kind 1), pepper (2) or herbs (3). Held over the patties it tips and shakes by itself,
/// and after a while it has seasoned them and goes back to the tray. Short spells add up.
class Bottle : public Prop {
 public:
  static constexpr int kKinds = 3;

  Bottle(BbqLayer& layer, int kind, Vec2 startPos)
      : Prop(fmt::format("hamburg/bbq/{}.png", kind)), layer_(layer), kind_(kind), startPos_(startPos) {}

  void appear(Seconds wait);
  /// Stands it upright in the tray at once, and for good.
  void reset();

 protected:
  void onTick() override;

 private:
  void startSprinkling();
  void stopSprinkling();

  BbqLayer& layer_;
  int kind_;
  Vec2 startPos_;
  Ref<Drag> drag_;
  Ref<ParticleSystem> stream_;
  ActionHandle tilt_;
  HeldSound sound_{*this};
  Seconds sprinkled_ = 0;
};

}  // namespace nibbleton::hamburg
