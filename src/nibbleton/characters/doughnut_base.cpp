#include "nibbleton/characters/doughnut_base.h"

#include <fmt/core.h>

#include <array>

#include "sounds/doughnut.h"

namespace nibbleton {
namespace {

constexpr const char* kCreamBone = "ttq_st_ny";
constexpr const char* kWalk = "ttqcz_zou5";
constexpr std::array kBreaths{"ttq_huxi", "ttqcs_huxi", "ttqcs_cshx", "ttqcz_huxi"};
constexpr std::array kWaves{"ttq_huishou1", "ttq_huishou2", "ttqcs_dzh"};
constexpr Seconds kFootstepLag = 0.07;

std::string beadBone(int row) { return fmt::format("ttq_cz{}", row); }

}  // namespace

DoughnutBase::DoughnutBase(Def def)
    : FoodCharacter({"bone/doughnut/ttq_dh", std::move(def.animName)}, Side::right), colorId_(def.colorId) {}

void DoughnutBase::onRender() {
  FoodCharacter::onRender();
  showFront();
  if (colorId_ != 0) return;
  hideBone(kCreamBone);
  hideBeads();
}

void DoughnutBase::movementHandler(MoveEvent event, const std::string& move) {
  if (event == MoveEvent::loopComplete && move == "ttqcz_sskx") breath(Breath::beaded);
}

void DoughnutBase::breath(Breath kind) { play(kBreaths[int(kind)]); }

void DoughnutBase::waveHand(Wave kind) { play(kWaves[int(kind)]); }

void DoughnutBase::phaseOne(int colorId) {
  colorId_ = colorId;
  showBone(kCreamBone);
  showFront();
}

void DoughnutBase::showFront() {
  if (colorId_ != 0) bone(kCreamBone).setSkin(fmt::format("ttqcs_st_ny{}", colorId_));
}

void DoughnutBase::showSide() {
  if (colorId_ != 0) bone(kCreamBone).setSkin(fmt::format("ttqcs_st_4f3ny{}", colorId_));
}

void DoughnutBase::hideBeads() {
  for (int row = 1; row <= kBeadRows; ++row) hideBone(beadBone(row));
}

void DoughnutBase::showBeadRow(int row) { showBone(beadBone(row)); }

void DoughnutBase::walk(Side side) {
  turnTo(side);
  showSide();
  play(kWalk);
}

Seconds DoughnutBase::walkTime() const { return getAnimationTime(kWalk); }

void DoughnutBase::walkSound() { startFootsteps(doughnut::fx::footstep, walkTime() / 2 + kFootstepLag); }

}  // namespace nibbleton
