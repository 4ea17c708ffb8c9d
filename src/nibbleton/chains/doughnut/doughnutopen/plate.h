#pragma once

#include "nibbleton/chains/doughnut/doughnutopen/jumper.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::doughnut {

/// A cake stand with a doughnut under a glass lid. It stretches as the lid is pulled, until the lid flies.
class Plate : public Prop {
 public:
  Plate(OpenLayer& layer, Vec2 landingPoint);

  Jumper& serve(Jumper::Definition doughnut);
  /// Falls onto the counter after `wait`, runs `landed` and then takes touches.
  void drop(Seconds wait, Action landed);

 protected:
  void onRender() override;

 private:
  void loadShadow();
  void bindLid();
  void lidOut();
  void springBack();

  OpenLayer& layer_;
  Vec2 landingPoint_;
  Ref<Sprite> lid_;
  Ref<Jumper> doughnut_;
};

}  // namespace nibbleton::doughnut
