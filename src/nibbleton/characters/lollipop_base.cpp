/*
 * Shows one of six lollipops, picks its skins by the head shape that follows from its id, and hops
 * it across the stage. Each hop is a wait, a flight and a wait that together last as long as the
 * hopping move, and the footsteps are timed by the same parts. The dances are linked in the
 * movement handler, partly by moves that complete and partly by the first loop that ends.
 */
#include "nibbleton/characters/lollipop_base.h"

#include <fmt/core.h>

#include <array>

#include "names/lollipop.h"
#include "sounds/lollipop.h"

namespace nibbleton {

using namespace lollipop::rig::bbt_dh;
namespace {

constexpr std::array kSprinkleSkins{"bbt_cz_f_", "bbt_cz_q_", "bbt_cz_x_", "bbt_cz_y_"};
constexpr Seconds kCrouch = 0.25, kLanding = 0.15;

}  // namespace

// The name is copied and not moved, because the base is built before `def_`, which still takes the
// whole of `def`.
LollipopBase::LollipopBase(Def def)
    : FoodCharacter({lollipop::rig::bbt_dh::file, def.animName}, Side::left), def_(std::move(def)) {}

void LollipopBase::onRender() {
  FoodCharacter::onRender();
  bone(bones::bbt_tou).setSkin(fmt::format("bbt_tou{}", floorId()));
  bone(bones::bbt_tou_hw).setSkin(fmt::format("bbt_tou{}_hw", floorId()));
  bone(bones::rim).setSkin(fmt::format("rim{}", floorId()));
}

void LollipopBase::movementHandler(MoveEvent event, const std::string& move) {
  if (event == MoveEvent::complete) {
    if (move == moves::bbtcz_tw3) play(moves::bbtcz_tw4);
    if (move == moves::bbtcz_tw4) play(def_.no > 3 ? moves::bbtcz_tw2 : moves::bbtcz_tw1);
    if (move == moves::bbtcz_dzh) play(moves::bbtcz_hx1);
  } else if (event == MoveEvent::loopComplete && !std::exchange(frist_, true)) {
    // The exchange lets only the first loop end through, whatever move it belongs to. A front-row
    // dance begun with bbtcz_tw2 goes on to tw3, tw4 and back to tw2, where later loop ends change
    // nothing.
    if (move == moves::bbtcz_tw2) play(moves::bbtcz_tw3);
    if (move == moves::bbtcz_tw1) play(moves::bbtcz_tw4);
  }
}

std::string LollipopBase::getSaveName() const { return fmt::format("lollipop{}.png", id()); }

void LollipopBase::changeHeadColor() { changeBoneWithFile(bones::bbt_tou, getSaveName()); }

void LollipopBase::changeColorHeed(const LollipopData& data) {
  // A 0 in the record still uses up its slot, so the shapes after it keep their places.
  for (int slot = 1; const int shape : data.colorHeed.at(id() - 1)) setSprinkles(slot++, shape);
}

void LollipopBase::changeTie(const LollipopData& data) {
  bone(bones::bbt_hdj).setSkin(fmt::format("bbt_hdj{}", data.tieId.at(id() - 1))).setVisible(true);
}

void LollipopBase::setSprinkles(int slot, int shape) {
  Bone patch = bone(fmt::format("bbt_cz{}", slot));
  patch.setVisible(shape != 0);
  // Shape 0 has no skin, and looking one up would throw. Shape 2 in slot 3 gives bbt_cz_q_3.
  if (shape != 0) patch.setSkin(fmt::format("{}{}", kSprinkleSkins.at(shape - 1), slot));
}

void LollipopBase::hideTrimmings() {
  tieHide();
  for (int slot = 1; slot <= kSprinkleSlots; ++slot) setSprinkles(slot, 0);
}

FoodCharacter::Stride LollipopBase::hop(Vec2 offset) const {
  // The offset is covered only between crouch and landing: a move of 1 second stands for 0.25,
  // travels for 0.6 and stands for 0.15. The move has to be longer than the 0.4 spent standing.
  return {.move = walkMove(),
          .offset = offset,
          .time = getWalkOneTime() - kCrouch - kLanding,
          .before = kCrouch,
          .after = kLanding};
}

void LollipopBase::walk(int cycles, Side side, double offset, Callback then) {
  turnTo(side);
  line(repeat(cycles, take(hop(towards(side, offset)))),
       [this, then = std::move(then)] { play(stopMove(), then); });
}

void LollipopBase::walkOff(int cycles, Side side, double offset) {
  // One hop is the unit here, so 700 to go at an offset of 150 needs at least 5 cycles.
  walk(std::max(cycles, stepsToLeave(side, offset)), side, offset);
}

void LollipopBase::walkSound(int cycles) { run(footsteps(lollipop::fx::hop, gaitOf({hop()}), cycles)); }

}  // namespace nibbleton
