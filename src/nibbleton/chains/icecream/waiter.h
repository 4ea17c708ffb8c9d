#pragma once

#include "names/icecream.h"
#include "nibbleton/chains/icecream/parlour.h"

namespace nibbleton::icecream {

/// The ice cream that carries a plate.
class Waiter : public IcecreamBase {
 public:
  static constexpr double kFruitScale = 0.8;

  struct Build {
    double scale;   ///< Of the armature.
    double inhale;  ///< The part of a breath in which the plate rises.
  };

  /// `onward` is heard and goes on after arriving, for a walk that the next one continues.
  enum class Steps { heard, silent, onward };

  explicit Waiter(Build build) : IcecreamBase({.animName = rig::bjl_guge::moves::bjl_hx2}), build_(build) {}

  /// Holds what lies on the plate; the plate itself is drawn by the moves.
  Node& plate() const { return *plate_; }

  /// Walks to `x` in a second. A new walk replaces one that is under way, and its `then`.
  void walkTo(double x, Callback then = {}, Steps steps = Steps::heard);
  /// Stands and breathes, and the plate's load with it.
  void breathState();

 protected:
  void onRender() override;

  /// The plate's rise and fall, without end.
  Action breath() const;
  /// Plays a move in which the plate keeps still.
  void act(MoveName move, Callback then = {});

 private:
  Build build_;
  Ref<Node> plate_;
  ActionHandle walk_;
};

}  // namespace nibbleton::icecream
