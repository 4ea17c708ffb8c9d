#pragma once

#include "names/icecream.h"
#include "nibbleton/physics/z_physics.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::icecream {

/// The glass bowl and the world that its scoops tumble in. This node is its back half; it adds its front
/// half to the layer, so that scoops fall between the two.
class Bowl : public Prop {
 public:
  Bowl() : Prop(pictures::make_bowl_bowl_2) {}

  const std::vector<Ref<Sprite>>& scoops() const { return icecreamBall_; }

  /// Runs `motion` on both halves.
  void slide(const Action& motion);
  /// Becomes solid where it stands.
  void standFirm();
  /// A scoop of that fruit starts to fall from `from`.
  void dropScoop(int fruitId, Vec2 from);
  /// The scoops stop rolling, and from now on travel with the bowl.
  void freeze();
  /// Comes in front of the ice cream that is to carry it.
  void raise();

 protected:
  void onRender() override;

 private:
  ZPhysics physics_{*this};
  Ref<Sprite> front_;
  std::vector<Ref<Sprite>> icecreamBall_;
};

}  // namespace nibbleton::icecream
