#pragma once

#include "names/icecream.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::icecream {

/// The scoop machine. This node is its front, with the glass tank and the switch; it adds its body to the
/// layer further back, so that fruit, milk and scoops pass between the two.
class Machine : public Prop {
 public:
  /// The z of whatever is inside it.
  static constexpr int kInsideZ = 15;

  Machine() : Prop(pictures::make_tools_2) {}

  const Node& inlet() const { return *inlet_; }
  /// The x nearest to `x` that lies over the tank.
  double overTank(double x) const;
  /// A fruit jumps into the tank.
  void swallow(Node& fruit);
  /// The milk rises in the tank.
  void fill(Seconds time);

  /// Runs `motion` on all its pieces and on the fruit in it.
  void slide(const Action& motion);
  /// Shows the switch to the child, and takes one press.
  void enableSwitch(Callback onPress);
  void releaseSwitch();
  void switchOff();

 protected:
  void onRender() override;

 private:
  void switchOn();
  void churn();

  Ref<Sprite> body_;
  Ref<Sprite> milk_;
  Ref<Sprite> switch_;
  Ref<Node> inlet_;
  Ref<Node> spray_;
  Ref<GuideFinger> finger_;
  std::vector<Ref<Node>> fruitsInMachine_;
  HeldSound machineSoundEffect_{*this};
};

}  // namespace nibbleton::icecream
