#pragma once

#include "names/bread.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::bread {

/// The whole loaf, in its bag and on its way to the cutting board.
class Loaf : public ArmatureBase {
 public:
  explicit Loaf(std::string animName) : ArmatureBase({rig::miaobao_guge::file, std::move(animName)}) {}

  /// Finds its arms and legs, and walks off to the right. `setOff` runs with the first step.
  void standUp(Callback setOff);
  /// Walks to `place` and tucks in its face and limbs. `tucked` runs when it is a plain loaf.
  void walkIn(Vec2 place, Callback tucked);

 protected:
  void onRender() override;

 private:
  void walkOut();
  void tuckIn(Callback tucked);
};

}  // namespace nibbleton::bread
