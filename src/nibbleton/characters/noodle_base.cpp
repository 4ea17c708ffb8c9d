/*
 * Dresses the noodle, straight or curly or in its saved painting, and keeps its moves going. Each
 * move that completes is looked up in a table of followers, where the four dances form a ring, so
 * starting one of them starts them all.
 */
#include "nibbleton/characters/noodle_base.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "names/noodle.h"
#include "sounds/noodle.h"

namespace nibbleton {

using namespace noodle::rig::mt_j_dh;
namespace {

// Each pair is a move that ended and the one to play next. A move that is not listed first in a
// pair has no follower.
constexpr std::array kNextMoves{
    std::pair{moves::jmt_tw1, moves::jmt_tw2}, std::pair{moves::jmt_tw2, moves::jmt_tw3},
    std::pair{moves::jmt_tw3, moves::jmt_tw4}, std::pair{moves::jmt_tw4, moves::jmt_tw1},
    std::pair{moves::jmt_zmtiao, moves::jmt_hx1}};

}  // namespace

NoodleBase::NoodleBase(Def def)
    : FoodCharacter({noodle::rig::mt_j_dh::file, std::move(def.animName)}, Side::right),
      id_(def.id),
      startsStraight_(def.straight) {}

void NoodleBase::onRender() {
  FoodCharacter::onRender();
  // The rig comes with curls, so only a straight start has to be dressed.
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

void NoodleBase::straighten() { dress(skins::jmt_st_z, false); }

void NoodleBase::curlyHair() { dress(skins::jmt_st_j, true); }

// The skin and the two extra bones change together, or curls would show on a straight body.
void NoodleBase::dress(SkinName skin, bool curls) {
  bone(kBodyBone).setSkin(skin);
  for (BoneName name : {bones::jmt_st_wl, bones::jmt_st_tw}) bone(name).setVisible(curls);
}

std::string NoodleBase::getSaveName() const { return fmt::format("noodle{}.png", id_); }

void NoodleBase::changeFinishPart() {
  changeBoneWithFile(kBodyBone, getSaveName());
  showBone(kBodyBone);
}

// The number is drawn from 2 up, which keeps out jmt_hx1, the move that follows jmt_zmtiao.
void NoodleBase::playBreathAction() { play(fmt::format("jmt_hx{}", random().between(2, 3))); }

void NoodleBase::walkSound() { startFootsteps(noodle::fx::step, getAnimationTime(moves::jmt_zou)); }

}  // namespace nibbleton
