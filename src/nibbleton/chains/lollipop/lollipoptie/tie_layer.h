#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::lollipop {

class Tie;
class Wisher;

/// "lollipoptie": one lollipop after another comes in and wishes for one of nine bow ties.
class TieLayer : public StepLayer {
 public:
  explicit TieLayer(LollipopData data) : data_(data) {}

  LollipopData& data() { return data_; }
  IdleGuide& guide() { return guide_; }
  /// From its walk-in until it starts to walk off.
  Wisher& current() const;
  /// False from a right tie until the next wish shows.
  bool tiesAreOn() const { return tiesAreOn_; }

  /// No tie is wished for twice.
  int drawWish() { return Tools::drawFrom(random(), tieId_); }
  void onWishShown();
  void onTieAccepted();
  void onWalkingOff();

 protected:
  void onRender() override;

 private:
  void loadTray();
  void showAllPen();
  void walkIn();
  void pulseWishedTie();

  LollipopData data_;
  std::vector<int> tieId_{1, 2, 3, 4, 5, 6, 7, 8, 9};  // Not yet wished for.
  std::vector<int> lollipopId_{1, 2, 3, 4, 5, 6};      // Still to come.
  Ref<Wisher> current_;
  Ref<SlidingTray> tray_;
  std::vector<Ref<Tie>> ties_;
  bool tiesAreOn_ = true;
  IdleGuide guide_{*this, {.wait = 4, .again = 4.4, .prompt = [this] { pulseWishedTie(); }}};
  HeldSound fillSound_{*this};
};

}  // namespace nibbleton::lollipop
