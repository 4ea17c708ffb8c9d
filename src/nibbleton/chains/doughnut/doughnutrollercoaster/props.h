#pragma once

#include "names/doughnut.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::doughnut {

/// Grants a boost. It bobs in a pulsing glow.
class SpeedBall : public Prop {
 public:
  SpeedBall() : Prop(pictures::rollercoaster_tool_ball) {}

 protected:
  void onRender() override;
};

/// A sugar bead to catch; `number` counts along the course from 1.
class Bead : public Prop {
 public:
  explicit Bead(int number);

 protected:
  void onRender() override;
};

class Cloud : public ArmatureBase {
 public:
  Cloud() : ArmatureBase({rig::yun::file, rig::yun::moves::yun_hx}) {}

  void burst();
};

/// A party popper that stands on the rail; `number` counts from 1.
class Fountain : public Prop {
 public:
  explicit Fountain(int number);

  void erupt();
};

/// A balloon of a random colour. It removes itself when it has flown or burst.
class Balloon : public ArmatureBase {
 public:
  Balloon() : ArmatureBase({rig::qiqiu::file, rig::qiqiu::moves::qiqiu_huxi}) {}

  void fly();
  void blowUp();

 protected:
  void onRender() override;

 private:
  /// Shows a stage of the burst, in the balloon's colour.
  Action stage(int number);

  int colour_ = 1;
};

}  // namespace nibbleton::doughnut
