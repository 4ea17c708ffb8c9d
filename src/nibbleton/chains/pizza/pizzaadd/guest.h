#pragma once

#include "nibbleton/characters/pizza_base.h"

namespace nibbleton::pizza {

/// A pizza that walks in to have its three slots filled. Toppings are of kinds 1 to 6: tomato, ham, red
/// pepper, mushroom, shrimp and green pepper.
class Guest : public PizzaBase {
 public:
  explicit Guest(int id) : PizzaBase({.id = id, .dashed = true}) {}

  /// Walks a screen's width to `stop`.
  void enter(Vec2 stop, Callback arrived);
  /// The same off to the right. `underWay` runs soon after it has set off.
  void out(Callback underWay);
  /// Dances, and gives how long that should last.
  Seconds happy();

  /// None before it has arrived.
  const std::vector<int>& freeSlots() const { return freeSlots_; }
  /// On screen.
  Vec2 slotPosition(int slot) const { return bone(slotBone(slot)).worldPosition(); }
  /// Reserves the first free slot that `area` of the screen touches.
  std::optional<int> takeSlot(const Rect& area);
  void showIngredients(int slot, int kind);
  bool isFinish() const { return hasFinishNum_ == kSlots; }
  const PizzaData::Toppings& toppings() const { return toppings_; }

 protected:
  void onRender() override;

 private:
  Action crossing() const;

  std::vector<int> freeSlots_;
  PizzaData::Toppings toppings_;
  int hasFinishNum_ = 0;
  HeldSound walkSound_{*this}, happyVoice_{*this};
};

}  // namespace nibbleton::pizza
