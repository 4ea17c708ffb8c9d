#pragma once

#include "names/noodle.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::noodle {

class BlowdryLayer;
class WetNoodle;

/// Runs for as long as it is held. It dries one noodle at a time: of those that it touches at all, the one
/// best placed before its nozzle. So holding it over a noodle works as well as aiming it.
class HairDryer : public Prop {
 public:
  explicit HairDryer(BlowdryLayer& layer) : Prop(pictures::blowdry_1), layer_(layer) {}

  void enter();
  /// Both leave the child's hand: for its place, or for good.
  void goBack();
  void out();

 protected:
  void onRender() override;

 private:
  void becomeReady();
  void switchOn();
  void switchOff();
  Ref<WetNoodle> aimedAt() const;
  void blowOn(const Ref<WetNoodle>& target);
  void showPulse();

  BlowdryLayer& layer_;
  Ref<Drag> drag_;
  Ref<ParticleSystem> air_;
  ActionHandle blowing_;
  HeldSound motor_{*this};
  HeldSound squeals_{*this};
  IdleGuide guide_{*this, {.prompt = [this] { showPulse(); }}};
};

}  // namespace nibbleton::noodle
