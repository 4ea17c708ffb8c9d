#include "nibbleton/chains/noodle/small_noodle.h"

#include "sounds/noodle.h"

namespace nibbleton::noodle {

void SmallNoodle::onRender() {
  FoodCharacter::onRender();
  hideBone("mt_touj");
  if (look_ == Look::wet) return;
  hideBone("mt_sz1");
  hideBone("mt_sz2");
  bone("mt_st_z").setSkin("mt_st_q");
}

void SmallNoodle::playBreathAction() { play(fmt::format("mt_hx{}", random().between(1, 2))); }

void SmallNoodle::waveHello(Callback then) {
  playEffect(fx::hi);
  play("mt_dzh1", [this, then = std::move(then)] {
    playBreathAction();
    then();
  });
}

void SmallNoodle::walkSound() { startFootsteps(fx::step, getAnimationTime("mt_zou")); }

}  // namespace nibbleton::noodle
