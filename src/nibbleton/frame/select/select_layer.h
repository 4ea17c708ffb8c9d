#pragma once

#include <array>
#include <vector>

#include "nibbleton/frame/select/frame.h"
#include "nibbleton/toolkit/idle_guide.h"

namespace nibbleton::select {

/// The food chooser: a street of ten shops, five to a page. It opens on the page of the food played last.
class SelectLayer : public StepLayer {
 public:
  static constexpr int kFramesAPage = 5;
  static constexpr int kPages = kFoods.size() / kFramesAPage;

  /// Counted from 0.
  int page() const { return page_; }

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;
  Claim onTouchBegan(const Touch& touch) override;
  Follow onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void loadStreet();
  void loadPaging();
  Node& addArrow(PictureName picture, const std::string& name, double x, int step);

  /// Slides to that page, or back to this one if there is none.
  void turnTo(int page);
  void markPage();
  double restX() const { return -page_ * screen().width; }
  Frame& anyFrameInSight();

  void invite();
  void choose(Frame& frame);

  int page_ = 0;
  Ref<Node> street_;
  std::vector<Ref<Frame>> frames_;
  std::array<Ref<Sprite>, kPages> dots_;
  Ref<Node> previous_;
  Ref<Node> next_;
  ActionHandle greetings_;
  IdleGuide guide_{*this, {.wait = 7, .again = 8, .prompt = [this] { invite(); }}};
};

}  // namespace nibbleton::select
