/*
 * Shows a slice of pizza and puts toppings on it as skins of its bones. Rendering hides the slots
 * or outlines them, so toppings have to be put on after it. The record names both the bone and the
 * skin of a topping, which leaves no choice of slot to this class.
 */
#include "nibbleton/characters/pizza_base.h"

#include <array>
#include <utility>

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
  // Only the bones that the row names are touched, so toppings from an earlier row stay wherever
  // the new one has none.
  for (const PizzaTopping& topping : data.pizzas.at(row - 1)) putOn(topping);
}

void PizzaBase::putOn(const PizzaTopping& topping) {
  // A skin alone would not show on a slot that onRender has hidden, so the bone is made visible
  // too.
  bone(topping.oldBoneName).setSkin(topping.newBoneName).setVisible(true);
}

void PizzaBase::changeFace() {
  // Other ids, the default 0 among them, keep their face, so this can be called for any slice.
  if (id_ != 3 && id_ != 4) return;
  constexpr std::array<std::pair<BoneName, SkinName>, 5> kSecondFace{{{bones::ps1_ym, skins::ps2_ym},
                                                                      {bones::ps1_zm, skins::ps2_zm},
                                                                      {bones::ps1_yyz, skins::ps2_yyz},
                                                                      {bones::ps1_zyz, skins::ps2_zyz},
                                                                      {bones::ps1_zui, skins::ps2_zui}}};
  for (const auto& [part, skin] : kSecondFace) bone(part).setSkin(skin);
}

}  // namespace nibbleton
