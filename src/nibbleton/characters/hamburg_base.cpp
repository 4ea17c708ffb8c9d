/*
 * Plays either of two hamburgers whose moves, bones and skins are named alike but for a numbered
 * prefix: callers give the ending and the id completes it. The end of one move starts the next in
 * the movement handler, so a dance needs only its first move to be started.
 */
#include "nibbleton/characters/hamburg_base.h"

#include <fmt/core.h>

#include "framework/scene.h"
#include "names/hamburg.h"
#include "sounds/hamburg.h"

namespace nibbleton {

using namespace hamburg::rig::hbn_dh;
namespace second = hamburg::rig::hb2_dh;

// The move is left empty here, because the first one still needs its prefix; onRender starts it if
// there is one.
HamburgBase::HamburgBase(const Def& def)
    : FoodCharacter({fmt::format("bone/hamburg/hb{}_dh", def.id), {}}, Side::right), def_(def) {}

void HamburgBase::onRender() {
  FoodCharacter::onRender();
  // Both hamburgers' rigs have the snack.
  bone(second::bones::snack).setVisible(def_.garnished);
  if (def_.state) animalPlay(*def_.state);
}

void HamburgBase::movementHandler(MoveEvent event, const std::string& move) {
  // In the intro the second hamburger bounces between falling and landing for as long as it is left to.
  if (zq::sceneOf(*this).tag() == "intro") {
    if (event == MoveEvent::complete && move == second::moves::hb2_ld) play(second::moves::hb2_xl);
    if (event == MoveEvent::loopComplete && move == second::moves::hb2_xl) play(second::moves::hb2_ld);
  }
  // Loop ends matter to the intro alone; the chains below go on only from a move that has
  // completed.
  if (event != MoveEvent::complete) return;
  if (move == prefixed(moves::tw1)) {
    animalPlay(moves::tw2);
  } else if (move == prefixed(moves::tw2)) {
    animalPlay(def_.restsAfterDance ? moves::hx4 : moves::tw3);
  } else if (move == prefixed(moves::dzh)) {
    animalPlay(moves::hx1);
  }
}

std::string HamburgBase::numbered(std::string_view name) const { return fmt::format("hb{}_{}", id(), name); }

Seconds HamburgBase::animalPlay(MoveEnding state, Callback then) {
  return play(prefixed(state), std::move(then));
}

void HamburgBase::perfectBody(const HamburgData& data) {
  // Ids count from 1 and stacks from 0, so hamburger 2 wears stack 1.
  for (const HamburgFilling& filling : data.stacks.at(id() - 1))
    bone(filling.boneName).setSkin(filling.foodName);
}

void HamburgBase::playWalkSoundEffectTimer() {
  // Half the length of the walking move makes two footsteps in each round of it: a move of 1
  // second sounds every 0.5.
  startFootsteps(hamburg::fx::footstep, getAnimationTime(prefixed(moves::zou1)) / 2);
}

}  // namespace nibbleton
