#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/paint.h"
#include "engine/scene/node.h"

namespace engine {

class Sprite;
class Texture;

/// One touch of a brush.
struct Stamp {
  std::string image;
  Vec2 at;  ///< The picture's centre, from the canvas's lower-left corner.
  Vec2 scale{1, 1};
  double rotation = 0;
  Color color = kWhite;  ///< Tint and opacity.
  Blend blend = Blend::normal;
};

/// A canvas that keeps what is stamped on it, anchored at its centre and transparent to begin with. Stamps
/// wait until the canvas is next drawn or captured, so a run that shows nothing needs no GL.
class RenderTexture : public Fluent<RenderTexture, Node> {
 public:
  explicit RenderTexture(Size size);

  void stamp(const Stamp& stamp);
  /// Stamps the sprite's own picture as it is now, as if the sprite were a child of the canvas.
  void stamp(const Sprite& brush);
  void clear(Color color = kBlack.withAlpha(0));
  /// From now on shows only where `shape`, stretched over the canvas, has alpha above `threshold` (0 to 1),
  /// with a smooth edge. Everything stamped is kept whole, so painting over the edge again and again leaves
  /// it as it was.
  RenderTexture& setShape(std::shared_ptr<const Texture> shape, double threshold);

 protected:
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  struct Waiting {
    std::shared_ptr<const Texture> picture;
    Affine toCanvas;
    Paint paint;
  };

  void catchUp(Renderer& renderer);

  std::shared_ptr<const Texture> canvas_;
  // The shape is cut out of a copy each time something new is stamped, not in every frame: a mask costs a
  // frame buffer of its own, and each switch of frame buffer makes a software rasteriser begin a scene.
  std::shared_ptr<const Texture> shape_;
  std::shared_ptr<const Texture> shaped_;
  double threshold_ = 0;
  bool shapedIsStale_ = false;
  std::optional<Color> waitingClear_;  // Comes before the waiting stamps.
  std::vector<Waiting> waiting_;
  bool blank_ = true;
};

}  // namespace engine
