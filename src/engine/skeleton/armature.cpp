/*
 * Turns rigs into JSON and back. `parse` reads the whole structure first and then checks it, so an
 * armature with a bad index or track length is never returned. The checks throw with the name of
 * the skin, bone, move or event at fault.
 */
#include "engine/skeleton/armature.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {

// The member names are the JSON keys, and reading throws if one is missing. A `Channel` is stored
// as its number, so reordering that enum would change what saved rigs mean.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Vec2, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rect, x, y, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Armature::Picture, box, atlas)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Armature::Skin, name, looks)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Armature::Bone, name, parent, offset, z, skin, flipped, blinks, dye, tip,
                                   lead)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Armature::Track, bone, channel, values)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Armature::Move, frames, loops, tracks, events)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Armature, name, box, skins, bones, names, moves, rest)

namespace {

void require(bool sound, const std::string& what) {
  if (!sound) throw std::runtime_error("damaged " + what);
}

// Takes a double because tracks hold skin indices as doubles; NaN fails both comparisons.
bool isIndex(double index, std::size_t count) { return index >= 0 && index < double(count); }
bool isIndexOrNone(double index, std::size_t count) {
  return index == Armature::kNone || isIndex(index, count);
}

void checkMove(const Armature& armature, const std::string& name, const Armature::Move& move) {
  require(move.frames > 0, "move " + name);
  for (const auto& [bone, channel, values] : move.tracks) {
    // A move of 24 frames needs 25 values in a track, or just one. Skin values may also be
    // `kNone`.
    const auto isSkin = [&](double skin) { return isIndexOrNone(skin, armature.skins.size()); };
    require(isIndex(bone, armature.bones.size()) && isIndex(int(channel), kChannelCount) &&
                (values.size() == 1 || values.size() == std::size_t(move.frames) + 1) &&
                (channel != Channel::skin || std::ranges::all_of(values, isSkin)),
            "move " + name);
  }
  for (const auto& [event, frame] : move.events) require(frame >= 0 && frame < move.frames, "event " + event);
}

void check(const Armature& armature) {
  const std::size_t boneCount = armature.bones.size();
  for (const auto& skin : armature.skins)
    require(skin.looks.contains(Armature::kPlainLook), "skin " + skin.name);
  for (std::size_t i = 0; i < boneCount; ++i) {
    const auto& bone = armature.bones[i];
    // The parent is checked against `i`, not the count: bone 3 may hang from 0, 1, 2 or nothing.
    // That rules out cycles and lets one forward pass meet parents first.
    require(isIndexOrNone(bone.parent, i) && isIndexOrNone(bone.tip, boneCount) &&
                isIndexOrNone(bone.skin, armature.skins.size()),
            "bone " + bone.name);
  }
  for (const auto& [name, bones] : armature.names) {
    require(!bones.empty() && std::ranges::all_of(bones, [&](int bone) { return isIndex(bone, boneCount); }),
            "bone " + name);
  }
  for (const auto& [name, move] : armature.moves) checkMove(armature, name, move);
  checkMove(armature, "rest", armature.rest);
}

}  // namespace

// Gives the first skin of that name, or `kNone`.
int Armature::findSkin(std::string_view skin) const {
  const auto found = std::ranges::find(skins, skin, &Skin::name);
  return found == skins.end() ? kNone : int(found - skins.begin());
}

Armature Armature::parse(std::string_view json) {
  auto armature = nlohmann::json::parse(json).get<Armature>();
  check(armature);
  return armature;
}

std::string Armature::toJson() const { return nlohmann::json(*this).dump(); }

}  // namespace engine
