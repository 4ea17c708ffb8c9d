/*
 * Shows a doughnut whose cream follows `colorId_`: 0 means bare, and another number picks the
 * skin. The cream has one skin seen from the front and one from the side. walk() puts on the side
 * one, and it stays until showFront() runs again, which from outside rendering happens through
 * phaseOne() here.
 */
#include "nibbleton/characters/doughnut_base.h"

#include <fmt/core.h>

#include <array>

#include "names/doughnut.h"
#include "sounds/doughnut.h"

namespace nibbleton {

using namespace doughnut::rig::ttq_dh;
namespace {

constexpr BoneName kCreamBone = bones::ttq_st_ny;
constexpr MoveName kWalk = moves::ttqcz_zou5;
// Indexed by the value of `Breath`, as `kWaves` is by `Wave`, so the order must match the enum.
constexpr std::array kBreaths{moves::ttq_huxi, moves::ttqcs_huxi, moves::ttqcs_cshx, moves::ttqcz_huxi};
constexpr std::array kWaves{moves::ttq_huishou1, moves::ttq_huishou2, moves::ttqcs_dzh};
constexpr Seconds kFootstepLag = 0.07;

std::string beadBone(int row) { return fmt::format("ttq_cz{}", row); }

}  // namespace

DoughnutBase::DoughnutBase(Def def)
    : FoodCharacter({doughnut::rig::ttq_dh::file, std::move(def.animName)}, Side::right),
      colorId_(def.colorId) {}

void DoughnutBase::onRender() {
  FoodCharacter::onRender();
  showFront();
  // Only a bare doughnut loses its beads here. phaseOne() brings back the cream alone; the beads
  // return row by row through showBeadRow().
  if (colorId_ != 0) return;
  hideBone(kCreamBone);
  hideBeads();
}

void DoughnutBase::movementHandler(MoveEvent event, const std::string& move) {
  if (event == MoveEvent::loopComplete && move == moves::ttqcz_sskx) breath(Breath::beaded);
}

void DoughnutBase::breath(Breath kind) { play(kBreaths[int(kind)]); }

void DoughnutBase::waveHand(Wave kind) { play(kWaves[int(kind)]); }

void DoughnutBase::phaseOne(int colorId) {
  // Must be set before showFront(), which builds the skin's name from it: 3 gives "ttqcs_st_ny3",
  // while 0 would leave the skin as it was.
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

// The timing is taken from the walk move itself, so it follows a change of `kWalk`: a 1 s cycle
// gives 0.5 + 0.07 = 0.57 s.
void DoughnutBase::walkSound() { startFootsteps(doughnut::fx::footstep, walkTime() / 2 + kFootstepLag); }

}  // namespace nibbleton
