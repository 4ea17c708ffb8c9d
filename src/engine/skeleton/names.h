#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A name that a rig or a sheet declares. The baker writes one constant for each into a header of its owner,
/// so that a misspelt name does not compile; made from text only where a name is put together at run time.
template <class Kind>
struct Name {
  constexpr explicit Name(std::string_view text) : text(text) {}
  /// For what keeps names as text, such as the first move of a character's `Def`.
  operator std::string() const { return std::string(text); }
  friend constexpr bool operator==(Name, Name) = default;
  /// So that what an event tells as text is compared with the name.
  friend constexpr bool operator==(Name name, std::string_view text) { return name.text == text; }

  std::string_view text;
};

using RigName = Name<struct RigKind>;
using MoveName = Name<struct MoveKind>;
using BoneName = Name<struct BoneKind>;
using SkinName = Name<struct SkinKind>;
using EventName = Name<struct EventKind>;
using PictureName = Name<struct PictureKind>;

}  // namespace engine
