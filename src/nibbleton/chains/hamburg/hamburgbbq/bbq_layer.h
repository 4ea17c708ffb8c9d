#pragma once

#include "nibbleton/chains/hamburg/waiter.h"

namespace nibbleton::hamburg {

class Bottle;
class Meat;

/// "hamburgbbq": the child grills four patties, seasons them twice, and puts them back on the plate.
class BbqLayer : public StepLayer {
 public:
  Waiter& hamburg() const { return *hamburg_; }
  const DropTargets& places() const { return places_; }
  const std::vector<Ref<Meat>>& meats() const { return meats_; }

  /// Gives the nearest free place of the grill to a patty let go at `position`, if one is in reach.
  std::optional<Vec2> takePlace(Vec2 position);
  /// The patty that sprinkles falling on `position` would land on, or null.
  Meat* meatUnder(Vec2 position) const;
  /// A bottle has been shaken over the patties for long enough.
  void countSeasoning(int kind);
  /// Gives the next place on the plate to a grilled patty.
  Vec2 takePlateSlot();

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;

 private:
  void loadUI();
  void endSeasoning();

  Ref<Waiter> hamburg_;
  DropTargets places_{230};
  std::vector<Ref<Sprite>> dotted_;
  std::vector<Ref<Meat>> meats_;
  Ref<SlidingTray> ui_;
  std::vector<Ref<Bottle>> pens_;
  int seasoningNum_ = 0;
  int putDownNum_ = 0;
};

}  // namespace nibbleton::hamburg
