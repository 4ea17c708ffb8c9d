#pragma once

#include <string>

#include "engine/render/paint.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;

/// Shows one picture, anchored at its centre. The node's size is the picture's; a missing picture is reported
/// and leaves the sprite as it was.
class Sprite : public Fluent<Sprite, Node> {
 public:
  /// `image` is a resource name or an absolute file. Without one the sprite is empty until `setImage`.
  explicit Sprite(std::string image = {});

  const std::string& imageName() const { return imageName_; }
  const std::shared_ptr<const Texture>& texture() const { return texture_; }
  Blend blend() const { return blend_; }

  Sprite& setImage(const std::string& image);
  Sprite& setTexture(std::shared_ptr<const Texture> texture);
  /// Mirrors the picture inside its box. Unlike a negative scale, this leaves the children alone.
  Sprite& setFlipX(bool flipped);
  Sprite& setFlipY(bool flipped);
  Sprite& setBlend(Blend blend);

  /// From the picture's own box to the node's coordinates: the flips, and the stretch of a changed size.
  Affine pictureToLocal() const;

 protected:
  void onRender() override;
  bool isOpaqueAt(Vec2 local) const override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  std::string imageName_;
  std::shared_ptr<const Texture> texture_;
  Blend blend_ = Blend::normal;
  bool flipX_ = false;
  bool flipY_ = false;
};

/// Frame sequences, for sprites. Each picture is shown for `perFrame`, the last one stays, and `reverse()`
/// plays them backwards. A sequence keeps all its pictures decoded for as long as it lives.
namespace words {

/// Shows `prefix` + "1.png" to `prefix` + `count` + ".png".
Action image(const std::string& prefix, int count, Seconds perFrame);
/// The same from `first` to `last`, which may count down.
Action imageRange(const std::string& prefix, int first, int last, Seconds perFrame);

}  // namespace words
}  // namespace engine
