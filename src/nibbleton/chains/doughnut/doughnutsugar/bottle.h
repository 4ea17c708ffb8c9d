#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::doughnut {

class SugarLayer;

/// The shaker of sugar beads. It tips over and pours for as long as it is dragged.
class Bottle : public Prop {
 public:
  explicit Bottle(SugarLayer& layer);

  /// Where its beads fall.
  const Node& pourRect() const { return *pourRect_; }
  /// Stops pouring and leaves the screen, even from under a finger.
  void out();

 protected:
  void onRender() override;
  Claim onTouchBegan(const Touch& touch) override;
  Follow onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  Vec2 home() const;
  void tip();
  /// Ends the pouring and the touch, and gives the glide home.
  Action putBack();

  SugarLayer& layer_;
  Ref<Node> pourRect_;
  Ref<ParticleSystem> beads_;
  HeldSound pouring_{*this};
  IdleGuide guide_{*this, {.again = 2.4, .prompt = [this] { guide_.pulse(*this, {.factor = 1.2}); }}};
};

}  // namespace nibbleton::doughnut
