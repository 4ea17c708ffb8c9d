#pragma once

#include "names/pizza.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::pizza {

/// The pizza box. It drops onto the table, and its lid flies off when it is pulled up.
class Box : public Prop {
 public:
  explicit Box(Callback opened) : Prop(pictures::open_box_2), opened_(std::move(opened)) {}

  /// Empty once it has flown.
  Ref<Sprite> lid() const { return lid_; }
  /// Squashes and bounces back, with its shadow.
  void scaleAct();

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;

 private:
  void land();
  void offerLid();
  void showGuide();

  Callback opened_;
  Ref<Sprite> lid_;
  Ref<Sprite> shadow_;
  IdleGuide guide_{*this, {.prompt = [this] { showGuide(); }}};
};

}  // namespace nibbleton::pizza
