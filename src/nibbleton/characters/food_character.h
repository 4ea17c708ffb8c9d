#pragma once

#include <initializer_list>
#include <string>

#include "nibbleton/toolkit/armature_base.h"
#include "nibbleton/toolkit/footsteps.h"
#include "nibbleton/toolkit/staging.h"

namespace nibbleton {

/// What the ten foods share: facing, walking and footsteps.
///
/// Each food derives from this in one pair of files, with a `Def` of its own. A character never looks at its
/// scene or its parent: whatever differs from scene to scene is a field of that `Def`.
class FoodCharacter : public ArmatureBase {
 public:
  /// One step of a walk.
  struct Stride {
    std::string move;  ///< Played as the step begins, if there is one.
    Vec2 offset;       ///< Covered in `time`.
    Seconds time = 0;
    Seconds before = 0;  ///< Spent on the spot before setting off, and after arriving.
    Seconds after = 0;
  };

  /// Mirrors the armature if need be, so that the figure looks to the left or to the right.
  void turnTo(Side side) const { armature().setMirrored(side != drawnFacing_); }

  /// A footstep now and then every `interval`, until stopped. Does nothing while footsteps are sounding.
  void startFootsteps(Effect footstep, Seconds interval);
  /// A footstep that is sounding plays to its end.
  void stopFootsteps() { footsteps_.stop(); }

 protected:
  FoodCharacter(Def def, Side drawnFacing) : ArmatureBase(std::move(def)), drawnFacing_(drawnFacing) {}

  /// The action word of taking the step.
  Action take(const Stride& stride);
  /// How a walk of those strides sounds: a footstep as each arrives.
  static Gait gaitOf(std::initializer_list<Stride> strides);
  /// How many steps of `length` take it out of sight on that side.
  int stepsToLeave(Side side, double length) const;
  /// `distance` to the left or to the right.
  static Vec2 towards(Side side, double distance) { return {side == Side::left ? -distance : distance, 0}; }

 private:
  Side drawnFacing_;
  ActionHandle footsteps_;
};

}  // namespace nibbleton
