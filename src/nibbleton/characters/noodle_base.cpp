#include "nibbleton/characters/noodle_base.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "sounds/noodle.h"

namespace nibbleton {
namespace {

constexpr std::array kNextMoves{std::pair{"jmt_tw1", "jmt_tw2"}, std::pair{"jmt_tw2", "jmt_tw3"},
                                std::pair{"jmt_tw3", "jmt_tw4"}, std::pair{"jmt_tw4", "jmt_tw1"},
                                std::pair{"jmt_zmtiao", "jmt_hx1"}};

}  // namespace

NoodleBase::NoodleBase(Def def)
    : FoodCharacter({"bone/noodle/mt_j_dh", std::move(def.animName)}, Side::right),
      id_(def.id),
      startsStraight_(def.straight) {}

void NoodleBase::onRender() {
  FoodCharacter::onRender();
  if (startsStraight_) straighten();
}

void NoodleBase::movementHandler(MoveEvent event, const std::string& move) {
  if (event != MoveEvent::complete) return;
  for (const auto& [ended, next] : kNextMoves) {
    if (move != ended) continue;
    play(next);
    return;
  }
}

void NoodleBase::straighten() { dress("jmt_st_z", false); }

void NoodleBase::curlyHair() { dress("jmt_st_j", true); }

void NoodleBase::dress(const char* skin, bool curls) {
  bone(kBodyBone).setSkin(skin);
  for (const char* name : {"jmt_st_wl", "jmt_st_tw"}) bone(name).setVisible(curls);
}

std::string NoodleBase::getSaveName() const { return fmt::format("noodle{}.png", id_); }

void NoodleBase::changeFinishPart() {
  changeBoneWithFile(kBodyBone, getSaveName());
  showBone(kBodyBone);
}

void NoodleBase::playBreathAction() { play(fmt::format("jmt_hx{}", random().between(2, 3))); }

void NoodleBase::walkSound() { startFootsteps(noodle::fx::step, getAnimationTime("jmt_zou")); }

}  // namespace nibbleton
