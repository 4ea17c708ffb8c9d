#pragma once

#include <string>
#include <vector>

#include "engine/render/render_texture.h"
#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton {

/// `count` points spread evenly over what `picture` shows, clear of its edge, in its own coordinates.
/// Fewer only when the picture has no room for them.
std::vector<Vec2> spreadCheckPoints(const Texture& picture, int count);

/// The paint on one part of a food: it shows only within the part's shape, and knows how much of it is
/// still bare. It lies exactly over the part's base picture.
class Canvas : public Node {
 public:
  /// `base` must be unscaled, in the same parent.
  Canvas(Sprite& base, int checkPoints) : base_(base), lenth_(checkPoints) {}

  Sprite& base() const { return *base_; }
  /// Hides the base picture too.
  void hidePart();

  /// Lays one stamp, whose point is on the screen, and strikes off the check points that it reaches.
  void stamp(Stamp stamp);

  /// The check points not yet reached, in the canvas's own coordinates.
  const std::vector<Vec2>& partPoints() const { return partPoints_; }
  /// Their share of all, rounded to a whole percent.
  int percentLeft() const;
  bool isFinished() const { return finished_; }

 protected:
  void onRender() override;

 private:
  friend class DrawbaseLayer;

  void removePoint(Vec2 reached);

  Ref<Sprite> base_;
  Ref<RenderTexture> texture_;
  std::vector<Vec2> partPoints_;
  int lenth_;
  bool finished_ = false;
  ActionHandle pendingFinish_;
  Callback onFinish_;
};

}  // namespace nibbleton
