#pragma once

#include "nibbleton/chains/jelly/jellyslide/slides.h"
#include "nibbleton/characters/jelly_base.h"

namespace nibbleton::jelly {

class SlideLayer;

/// A jelly of the slide step, anchored at its feet. Its own touch hooks are the pull out of the carpet.
class Rider : public JellyBase {
 public:
  explicit Rider(SlideLayer& layer) : layer_(layer) {}

  /// Only once it is seated.
  const Slide& slide() const { return kSlides[no_ - 1]; }

  void walkIn();
  void wave();
  void slideDown(Seconds wait);

 protected:
  void movementHandler(MoveEvent event, const std::string& move) override;
  Claim onTouchBegan(const Touch& touch) override;
  Follow onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void allowDrag();
  void waitForChild();
  void collise(Drag& drag);
  void startSliding();
  void takeOff();
  void hitCarpet();
  void restartHold();
  void dialUp();
  void walkOut();

  SlideLayer& layer_;
  int no_ = 0;
  std::vector<Ref<ParticleSystem>> trails_;
  ActionHandle hold_;
};

}  // namespace nibbleton::jelly
