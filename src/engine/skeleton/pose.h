#pragma once

#include <array>
#include <vector>

#include "engine/skeleton/armature.h"

namespace engine {

/// Every bone of an armature at one moment.
using Pose = std::vector<BonePose>;

/// Sets `pose`, which has an entry a bone, to `move` at a frame or between two.
void samplePose(const Armature::Move& move, double frame, Pose& pose);

/// Draws `pose` back towards `earlier`: all the way with `weight` 1.
void blendPose(const Pose& earlier, double weight, Pose& pose);

/// Where a posed bone is, in the armature's coordinates.
struct Placement {
  Affine transform;
  double opacity = 1;  ///< Includes that of its parents.
};

void placeBones(const Armature& armature, const Pose& pose, std::vector<Placement>& placements);

/// The two edges of a limb, cut across at even steps from its root to its tip.
struct LimbStrip {
  static constexpr int kSteps = 8;
  std::array<Vec2, kSteps + 1> left, right;
};

LimbStrip bendLimb(const Armature& armature, const std::vector<Placement>& placements, int bone, double bend,
                   double width);

}  // namespace engine
