/*
 * Draws part of a sprite's picture, cutting the region read and the box drawn by the same share,
 * so that the picture is cropped and not squeezed.
 */
#include "engine/render/progress_bar.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace engine {

ProgressBar& ProgressBar::setPercentage(double percentage) {
  percentage_ = std::clamp(percentage, 0.0, 100.0);
  return *this;
}

void ProgressBar::draw(Renderer& renderer, const Affine& toWorld) {
  if (!texture() || percentage_ == 0) return;
  const double share = percentage_ / 100;
  // At 25 percent, upward reads v from 0.75 to 1, the bottom quarter.
  const Rect uv = fill_ == Fill::upward ? Rect{0, 1 - share, 1, share} : Rect{0, 0, share, 1};
  const Size whole = texture()->size();
  renderer.drawRegion(*texture(), uv, {0, 0, whole.width * uv.width, whole.height * uv.height},
                      toWorld * pictureToLocal(), Paint::of(*this, blend()));
}

}  // namespace engine
