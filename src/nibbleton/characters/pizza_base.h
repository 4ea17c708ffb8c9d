#pragma once

#include <string>

#include "names/pizza.h"
#include "nibbleton/characters/food_character.h"
#include "nibbleton/services/records/pizza.h"

namespace nibbleton {

/// The slice of pizza. It begins with cheese alone, and has three slots for toppings.
///
///     add<PizzaBase>(PizzaBase::Def{.animName = "ps1_tw", .id = 3}).initChange(data, 3);
class PizzaBase : public FoodCharacter {
 public:
  struct Def {
    std::string animName;
    int id = 0;           ///< 1 to 6, where it matters.
    bool dashed = false;  ///< Shows the empty slots as dashed outlines.
  };

  static constexpr int kSlots = 3;
  static std::string slotBone(int slot);

  explicit PizzaBase(Def def);

  int id() const { return id_; }

  /// Puts on the toppings of pizza `row`, 1 to 6.
  void initChange(const PizzaData& data, int row);
  void putOn(const PizzaTopping& topping);
  /// Gives pizzas 3 and 4 the second face.
  void changeFace();
  void hideShade() { hideBone(pizza::rig::ps::bones::ps1_yz); }

 protected:
  void onRender() override;
  void movementHandler(MoveEvent event, const std::string& move) override;

 private:
  int id_;
  bool dashed_;
};

}  // namespace nibbleton
