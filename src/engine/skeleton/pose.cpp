/*
 * Turns a move and a frame into the places of bones. `samplePose` fills the channels, `blendPose`
 * may then mix in an earlier pose, and `placeBones` carries the result from parents to children;
 * `bendLimb` needs those finished placements. The functions keep no state and write to buffers
 * that the caller owns.
 */
#include "engine/skeleton/pose.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The order of the enumeration matters: channels before `z` are interpolated and blended, the rest
// jump from frame to frame.
constexpr bool glides(Channel channel) { return channel < Channel::z; }

Vec2 turnedLeft(Vec2 v) { return {-v.y, v.x}; }

Affine localTransform(const Armature::Bone& bone, const BonePose& pose) {
  // The rightmost factor acts first: scale, lean, rotate, then move to the offset.
  const Affine lean{.c = std::tan(toRadians(pose[Channel::lean]))};
  return Affine::translation(bone.offset + Vec2{pose[Channel::x], pose[Channel::y]}) *
         Affine::rotation(pose[Channel::rotation]) * lean *
         Affine::scaling({pose[Channel::scaleX], pose[Channel::scaleY]});
}

}  // namespace

void samplePose(const Armature::Move& move, double frame, Pose& pose) {
  // A move has tracks only for some channels; the others must return to their defaults, not keep
  // the last sample.
  std::ranges::fill(pose, BonePose{});
  for (const auto& [bone, channel, values] : move.tracks) {
    const std::size_t last = values.size() - 1;
    // A track shorter than the move holds its last value. With values 0, 10, 30, frame 1.25 gives
    // 15 and frame 5.4 gives 30.
    const std::size_t before = std::min(std::size_t(frame), last);
    const double part = glides(channel) ? frame - std::floor(frame) : 0;
    pose[bone][channel] = std::lerp(values[before], values[std::min(before + 1, last)], part);
  }
}

void blendPose(const Pose& earlier, double weight, Pose& pose) {
  for (std::size_t bone = 0; bone < pose.size(); ++bone) {
    for (auto channel = Channel::x; glides(channel); channel = Channel(int(channel) + 1)) {
      const double back = earlier[bone][channel] - pose[bone][channel];
      // A bone that has turned a somersault must not unwind it.
      pose[bone][channel] += weight * (channel == Channel::rotation ? std::remainder(back, 360) : back);
    }
  }
}

void placeBones(const Armature& armature, const Pose& pose, std::vector<Placement>& placements) {
  placements.resize(pose.size());
  for (std::size_t i = 0; i < pose.size(); ++i) {
    const Armature::Bone& bone = armature.bones[i];
    // Read from the same pass, so a parent must come before its children in the armature.
    const Placement parent = bone.parent == Armature::kNone ? Placement{} : placements[bone.parent];
    placements[i] = {parent.transform * localTransform(bone, pose[i]),
                     parent.opacity * pose[i][Channel::opacity]};
  }
}

LimbStrip bendLimb(const Armature& armature, const std::vector<Placement>& placements, int bone, double bend,
                   double width) {
  const Armature::Bone& limb = armature.bones[bone];
  const Affine body = limb.parent == Armature::kNone ? Affine{} : placements[limb.parent].transform;
  const Vec2 root = placements[bone].transform * Vec2{};
  const Vec2 tip = placements[limb.tip].transform * Vec2{};
  // A flipped limb and a mirrored body each reverse the side of the bend; together they cancel
  // out.
  const double outward = limb.flipped == (body.determinant() < 0) ? 1 : -1;
  const Vec2 knee =
      root + (body * limb.lead - body * Vec2{}) + turnedLeft(tip - root).normalized() * bend * outward;
  // The root of the determinant is the body's mean scale: doubled both ways, it is 4, so the width
  // doubles.
  const double halfWidth = width / 2 * std::sqrt(std::abs(body.determinant()));

  LimbStrip strip;
  for (int step = 0; step <= LimbStrip::kSteps; ++step) {
    const double t = double(step) / LimbStrip::kSteps;
    // A quadratic curve with `knee` as its control point, which it leans towards without reaching:
    // a bend of 20 alone moves the middle by 10.
    const Vec2 from = lerp(root, knee, t), to = lerp(knee, tip, t);
    const Vec2 across = turnedLeft(to - from).normalized() * halfWidth;
    strip.left[step] = lerp(from, to, t) - across;
    strip.right[step] = lerp(from, to, t) + across;
  }
  return strip;
}

}  // namespace engine
