#pragma once

#include "nibbleton/characters/cake_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cake {

/// The plate of six cherries, and their dashed slots on the cake, which must stand in its close-up.
/// It leaves with the last cherry, and calls `onEmpty`.
class CherryPlate : public SlidingTray {
 public:
  struct Slot {
    int id;
    Ref<Sprite> line;
  };

  CherryPlate(Node& layer, CakeBase& cake, Callback onEmpty);

  /// Those that no cherry is in or on its way to.
  const std::vector<Slot>& freeSlots() const { return freeSlots_; }

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;

 private:
  void loadDashedBox();
  void loadCherry(int number, Vec2 place);
  void cherryBrake(Sprite& cherry, int number);
  void pulseCherry();
  std::optional<Slot> takeSlotUnder(const Node& cherry);
  void putOnCake(Node& cherry, const Slot& slot);
  void countCherry();

  Node& layer_;
  Ref<CakeBase> cake_;
  Callback onEmpty_;
  std::vector<Slot> freeSlots_;
  std::vector<Ref<Sprite>> cherries_;
  int hasShowCherryNum_ = 0;
  IdleGuide guide_{*this, {.again = 2, .prompt = [this] { pulseCherry(); }}};
};

}  // namespace nibbleton::cake
