/*
 * Changes and reads single bones or named groups of a skeleton. Setters write to the skeleton's
 * dresses, which are kept apart from the pose, so starting another move leaves them as they are.
 * Getters read the first bone of the group, and the position and box also bring the pose up to
 * date through the skeleton. A handle without bones is valid: its setters change no bone and its
 * getters give fallbacks.
 */
#include <algorithm>

#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "engine/skeleton/skeleton.h"

namespace engine {
namespace {

// Counts a bone as its own descendant. The climb relies on parents having lower indices than their
// children: if 3's parent is 0, asking about ancestor 1 goes from 3 to 0, stops below 1 and gives
// false.
bool descendsFrom(const Armature& armature, int bone, int ancestor) {
  while (bone > ancestor) bone = armature.bones[bone].parent;
  return bone == ancestor;
}

}  // namespace

Bone& Bone::setVisible(bool visible, bool withChildren) {
  auto& dresses = skeleton_.dresses_;
  for (const int bone : bones_) {
    const int end = withChildren ? int(dresses.size()) : bone + 1;
    for (int other = bone; other < end; ++other) {
      if (descendsFrom(skeleton_.armature(), other, bone)) dresses[other].visible = visible;
    }
  }
  return *this;
}

Bone& Bone::setColor(Color tint) {
  for (const int bone : bones_) skeleton_.dresses_[bone].tint = tint;
  return *this;
}

Bone& Bone::setOpacity(double opacity) {
  for (const int bone : bones_) skeleton_.dresses_[bone].opacity = std::clamp(opacity, 0.0, 255.0);
  return *this;
}

Bone& Bone::setSkin(std::string_view skin) {
  const int found = skeleton_.armature().findSkin(skin);
  if (found == Armature::kNone) {
    skeleton_.engine().journal().error("missing skin " + std::string(skin) + " in " + skeleton_.file_);
  } else if (!bones_.empty()) {
    Dress& first = skeleton_.dresses_[bones_.front()];
    first.skin = found;
    // A picture outranks a skin in `pieceOf`, so the new skin would stay unseen if this were kept.
    first.picture = nullptr;
  }
  return *this;
}

Bone& Bone::setPicture(std::shared_ptr<const Texture> picture) {
  // Null leaves the present picture in place; `setSkin` is what takes a picture off.
  if (picture && !bones_.empty()) skeleton_.dresses_[bones_.front()].picture = std::move(picture);
  return *this;
}

Bone& Bone::setPicture(const std::string& name) {
  return setPicture(skeleton_.engine().textures().get(name));
}

const Bone::Dress& Bone::dress() const {
  static const Dress kMissing{.visible = false};
  return bones_.empty() ? kMissing : skeleton_.dresses_[bones_.front()];
}

bool Bone::isVisible() const { return dress().visible; }
Color Bone::color() const { return dress().tint; }
double Bone::opacity() const { return dress().opacity; }
const Texture* Bone::picture() const { return dress().picture.get(); }

std::string_view Bone::skin() const {
  const int skin = bones_.empty() ? Armature::kNone : skeleton_.skinOf(bones_.front());
  return skin == Armature::kNone ? std::string_view() : skeleton_.armature().skins[skin].name;
}

Vec2 Bone::worldPosition() const {
  const Vec2 pivot = bones_.empty() ? Vec2{} : skeleton_.skinToArmature(bones_.front()) * Vec2{};
  return skeleton_.toWorld(skeleton_.armatureToLocal() * pivot);
}

Rect Bone::worldBox() const {
  // Without a skin there is only a point, so the box has no size. Past this check the group has at
  // least one bone.
  if (skin().empty()) return Rect::around(worldPosition(), {});
  const int bone = bones_.front();
  const Affine toWorld =
      skeleton_.localToWorld() * skeleton_.armatureToLocal() * skeleton_.skinToArmature(bone);
  return toWorld.bounds(
      skeleton_.armature().skins[skeleton_.skinOf(bone)].looks.at(Armature::kPlainLook).box);
}

}  // namespace engine
