/*
 * Draws a picture as a grid of three by three regions, whose cuts along each axis are worked out
 * anew at every draw from the node's size and the texture's. The constructor only keeps the image
 * name; onRender fetches the texture.
 */
#include "engine/render/nine_slice.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

constexpr double kThird = 1.0 / 3;

/// Where the slices meet along one axis. In a box too small for both corners, they shrink.
std::array<double, 4> cuts(double length, double pictureLength) {
  // A picture 90 long has corners of 30: length 100 cuts at 30 and 70, length 50 at 25 twice,
  // leaving the middle empty.
  const double corner = std::min(pictureLength * kThird, length / 2);
  return {0, corner, length - corner, length};
}

}  // namespace

NineSlice::NineSlice(std::string image, Size size) : firstImage_(std::move(image)) {
  setAnchor({0.5, 0.5}).setSize(size);
}

void NineSlice::onRender() {
  Node::onRender();
  setImage(firstImage_);
}

NineSlice& NineSlice::setImage(const std::string& image) {
  // A failed lookup keeps the former texture.
  if (TexturePtr texture = engine().textures().get(image)) texture_ = std::move(texture);
  return *this;
}

void NineSlice::draw(Renderer& renderer, const Affine& toWorld) {
  if (!texture_) return;
  const auto xs = cuts(size().width, texture_->size().width);
  const auto ys = cuts(size().height, texture_->size().height);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Rows count up from y = 0, which shows the picture's lowest third.
      const Rect uv{column * kThird, (2 - row) * kThird, kThird, kThird};
      const Rect box{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      renderer.drawRegion(*texture_, uv, box, toWorld, Paint::of(*this));
    }
  }
}

}  // namespace engine
