#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::cookies {

/// A cookie's cracks, with honey hidden under them: rubbing a crack away shows the honey in its place.
class Cracks : public Sprite {
 public:
  static constexpr Seconds kSoakTime = 1;

  explicit Cracks(int id);

  /// The cracks alone.
  static std::string picture(int id);

  /// Blinks a dotted line along them.
  void showOutline(bool shown) { dotted_->setVisible(shown); }
  /// Spreads honey round a point of the screen.
  void erase(Vec2 point);
  /// Places that still want honey, in its own coordinates.
  const std::vector<Vec2>& dryPoints() const { return dry_; }
  /// True a little early, so that no child has to hunt for the last speck.
  bool isGlued() const;
  /// Shows all the honey, lets it fade into the biscuit and removes itself.
  void soakIn();

 protected:
  void onRender() override;

 private:
  int id_;
  Ref<RenderTexture> textureSprite_;
  Ref<Sprite> dotted_;
  std::vector<Vec2> dry_;
};

}  // namespace nibbleton::cookies
