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

/// What follows the number in a numbered character's names: "kx" of "ts2_kx", which each of ts1_guge,
/// ts2_guge... may have. Only the character that puts its number in front makes a name of it, so it is no
/// text.
template <class Kind>
struct Ending {
  constexpr explicit Ending(std::string_view text) : text(text) {}
  friend constexpr bool operator==(Ending, Ending) = default;

  std::string_view text;
};

using MoveEnding = Ending<MoveName>;
using BoneEnding = Ending<BoneName>;
using SkinEnding = Ending<SkinName>;

}  // namespace engine
