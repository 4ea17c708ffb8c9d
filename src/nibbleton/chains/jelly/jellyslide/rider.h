#pragma once

#include "nibbleton/chains/jelly/jellyslide/slides.h"
#include "nibbleton/chains/jelly/sitter.h"

namespace nibbleton::jelly {

class SlideLayer;

/// A jelly of the slide step, anchored at its feet. Its own touch hooks are the pull out of the carpet.
class Rider : public Sitter {
 public:
  explicit Rider(SlideLayer& layer);

  /// Only once it is seated.
  const Slide& slide() const { return kSlides[seatNo() - 1]; }

  void walkIn();

  void slideDown(Seconds wait);

 protected:
  Vec2 seatPosition() const override { return slide().seat; }
  void onSeated() override;
  void movementHandler(MoveEvent event, const std::string& move) override;
  Claim onTouchBegan(const Touch& touch) override;
  Follow onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void startSliding();
  void takeOff();
  void hitCarpet();
  void restartHold();
  void pullOut();
  void walkOut();

  SlideLayer& layer_;

  std::vector<Ref<ParticleSystem>> trails_;
  ActionHandle hold_;
};

}  // namespace nibbleton::jelly
