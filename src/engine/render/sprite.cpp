/*
 * Shows a cached texture as a node and builds timed frame sequences for such nodes. A name given
 * at construction waits for onRender, as finding its picture takes the engine. Setting an image
 * also resets the node's size, and one transform serves drawing and, inverted, hit tests.
 */
#include "engine/render/sprite.h"

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace engine {

Sprite::Sprite(std::string image) : imageName_(std::move(image)) { setAnchor({0.5, 0.5}); }

void Sprite::onRender() {
  Node::onRender();
  if (!imageName_.empty()) setImage(imageName_);
}

Sprite& Sprite::setImage(const std::string& image) {
  // The name changes only along with the texture, so after a failure both still tell of the
  // earlier picture.
  if (TexturePtr texture = engine().textures().get(image)) {
    setTexture(std::move(texture));
    imageName_ = image;
  }
  return *this;
}

Sprite& Sprite::setTexture(std::shared_ptr<const Texture> texture) {
  texture_ = std::move(texture);
  // Any size set before is lost; a null texture leaves an empty box.
  return setSize(texture_ ? texture_->size() : Size{});
}

Sprite& Sprite::setFlipX(bool flipped) {
  flipX_ = flipped;
  return *this;
}

Sprite& Sprite::setFlipY(bool flipped) {
  flipY_ = flipped;
  return *this;
}

Sprite& Sprite::setBlend(Blend blend) {
  blend_ = blend;
  return *this;
}

Affine Sprite::pictureToLocal() const {
  const Size box = size();
  const Size picture = texture_ ? texture_->size() : box;
  if (!flipX_ && !flipY_ && picture == box) return {};
  // For a picture 100 wide in a box 200 wide, flipped, x becomes 200 - 2x: 0 lands on 200 and 100
  // on 0.
  return Affine::translation({flipX_ ? box.width : 0, flipY_ ? box.height : 0}) *
         Affine::scaling({(flipX_ ? -box.width : box.width) / picture.width,
                          (flipY_ ? -box.height : box.height) / picture.height});
}

bool Sprite::isOpaqueAt(Vec2 local) const {
  return texture_ && Node::isOpaqueAt(local) && texture_->isOpaqueAt(pictureToLocal().inverse() * local);
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
  if (texture_) renderer.drawPicture(*texture_, toWorld * pictureToLocal(), Paint::of(*this, blend_));
}

namespace words {

Action image(const std::string& prefix, int count, Seconds perFrame) {
  return imageRange(prefix, 1, count, perFrame);
}

Action imageRange(const std::string& prefix, int first, int last, Seconds perFrame) {
  const int step = first <= last ? 1 : -1;
  // Held for as long as the sequence lives: the cache soon lets a picture go that is off screen for a
  // moment, and decoding it again at its next turn costs that frame.
  struct Pictures {
    std::vector<std::string> names;
    std::vector<TexturePtr> held;
  };
  const auto pictures = std::make_shared<Pictures>();
  // Stops one step past the last frame, so that one is included: from 3 to 1 it takes 3, 2, 1.
  for (int frame = first; frame != last + step; frame += step) {
    pictures->names.push_back(prefix + std::to_string(frame) + ".png");
  }
  std::vector<Action> steps;
  for (size_t frame = 0; frame < pictures->names.size(); ++frame) {
    steps.push_back(withNode([pictures, frame](Node& node) {
      // The first step to run finds every picture at once, without an error for a missing one;
      // setImage below reports that at its turn.
      if (pictures->held.empty()) {
        for (const auto& name : pictures->names)
          pictures->held.push_back(node.engine().textures().find(name));
      }
      // Throws std::bad_cast when the node is not a sprite.
      dynamic_cast<Sprite&>(node).setImage(pictures->names[frame]);
    }));
    steps.push_back(delay(perFrame));
  }
  const Action frames = sequence(std::move(steps));
  return Action({.duration = frames.duration(),
                 .start = [frames] { return frames.start(); },
                 .reverse = [=] { return imageRange(prefix, last, first, perFrame); }});
}

}  // namespace words
}  // namespace engine
