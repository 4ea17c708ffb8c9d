/*
 * Dresses the noodle's rig for its look and plays its idle, greeting and footsteps.
 */
#include "nibbleton/chains/noodle/small_noodle.h"

#include "names/noodle.h"
#include "sounds/noodle.h"

namespace nibbleton::noodle {

using namespace rig::mt_dh;

void SmallNoodle::onRender() {
  FoodCharacter::onRender();
  hideBone(bones::mt_touj);
  // A wet noodle keeps the two bones and the body skin that are changed below for the wavy one.
  if (look_ == Look::wet) return;
  hideBone(bones::mt_sz1);
  hideBone(bones::mt_sz2);
  bone(bones::mt_st_z).setSkin(skins::mt_st_q);
}

void SmallNoodle::playBreathAction() { play(fmt::format("mt_hx{}", random().between(1, 2))); }

void SmallNoodle::waveHello(Callback then) {
  playEffect(fx::hi);
  play(moves::mt_dzh1, [this, then = std::move(then)] {
    // Breathing starts before the callback, so an animation that the callback starts is not
    // replaced by it.
    playBreathAction();
    then();
  });
}

void SmallNoodle::walkSound() { startFootsteps(fx::step, getAnimationTime(moves::mt_zou)); }

}  // namespace nibbleton::noodle
