#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

inline constexpr double kMoveFps = 24;

/// What a move can change in a bone. `skin` and `look` hold indices, and switch instead of gliding.
enum class Channel { x, y, rotation, scaleX, scaleY, lean, bend, opacity, z, skin, look };
inline constexpr int kChannelCount = int(Channel::look) + 1;

/// One bone at one moment, relative to its rest.
struct BonePose {
  std::array<double, kChannelCount> values{0, 0, 0, 1, 1, 0, 0, 1, 0, -1, 0};

  double& operator[](Channel channel) { return values[int(channel)]; }
  double operator[](Channel channel) const { return values[int(channel)]; }
};

/// A baked rig (docs/rigs.md): plain data, shared by every skeleton that shows it.
struct Armature {
  static constexpr int kNone = -1;
  /// Looks are numbered; these two are the same in every armature.
  static constexpr int kPlainLook = 0;
  static constexpr int kClosedLook = 1;

  struct Picture {
    Rect box;    ///< Relative to the pivot of the bone that wears it. Empty for a look that shows nothing.
    Rect atlas;  ///< As fractions of the atlas, from its upper-left corner.
  };

  struct Skin {
    std::string name;
    std::map<int, Picture> looks;  ///< Has the plain look, which stands in for those it lacks.
  };

  struct Bone {
    std::string name;
    int parent = kNone;  ///< Always an earlier bone.
    Vec2 offset;         ///< Of its pivot from its parent's, at rest.
    double z = 0;
    int skin = kNone;
    bool flipped = false;  ///< Wears its skin mirrored: the left one of a pair.
    bool blinks = false;
    double dye = 1;  ///< The power that a tint is raised to, so that a tinted outline deepens, not greys.
    /// A limb bends its skin along a curve that sets out along `lead` and ends on the bone `tip`.
    int tip = kNone;
    Vec2 lead;
  };

  struct Track {
    int bone = 0;
    Channel channel = Channel::x;
    std::vector<double> values;  ///< One a frame and one for the end, or a single one for all.
  };

  struct Move {
    int frames = 1;
    bool loops = false;
    std::vector<Track> tracks;
    /// Marked by the rig: each fires as its frame is reached, once a pass.
    std::map<std::string, int, std::less<>> events;
  };

  std::string name;
  Rect box;
  std::vector<Skin> skins;
  std::vector<Bone> bones;
  /// The bones that each name stands for: every bone's own, and the groups that the game addresses.
  std::map<std::string, std::vector<int>, std::less<>> names;
  std::map<std::string, Move, std::less<>> moves;
  Move rest;  ///< Shown until a move is played.

  int findSkin(std::string_view skin) const;

  /// Throws if `json` is damaged; every index of the result is in range.
  static Armature parse(std::string_view json);
  std::string toJson() const;
};

}  // namespace engine
