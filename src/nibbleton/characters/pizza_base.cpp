#include "nibbleton/characters/pizza_base.h"
#include "names/pizza.h"

namespace nibbleton {

using namespace pizza::rig::ps;

std::string PizzaBase::slotBone(int slot) { return "ps1_sc" + std::to_string(slot); }

PizzaBase::PizzaBase(Def def)
    : FoodCharacter({pizza::rig::ps::file, std::move(def.animName)}, Side::right),
      id_(def.id),
      dashed_(def.dashed) {}

void PizzaBase::onRender() {
  FoodCharacter::onRender();
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (dashed_) {
      bone(slotBone(slot)).setPicture(pizza::pictures::add_dashed1);
    } else {
      hideBone(slotBone(slot));
    }
  }
}

void PizzaBase::movementHandler(MoveEvent event, const std::string& move) {
  if (event == MoveEvent::complete && move == moves::ps1_dazhaohu) play(moves::ps1_huxi);
}

void PizzaBase::initChange(const PizzaData& data, int row) {
  for (const PizzaTopping& topping : data.pizzas.at(row - 1)) putOn(topping);
}

void PizzaBase::putOn(const PizzaTopping& topping) {
  bone(topping.oldBoneName).setSkin(topping.newBoneName).setVisible(true);
}

void PizzaBase::changeFace() {
  if (id_ != 3 && id_ != 4) return;
  for (const std::string part : {"ym", "zm", "yyz", "zyz", "zui"}) bone("ps1_" + part).setSkin("ps2_" + part);
}

}  // namespace nibbleton
