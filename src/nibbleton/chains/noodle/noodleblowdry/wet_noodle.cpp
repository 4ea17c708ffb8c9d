/*
 * Walks a noodle in, counts the frames of air on it and sends it off once both sets of drops are
 * gone. setBlown may come every frame, since it acts only on a change between dripping and blown.
 * During a pass a sprite takes the armature's place and carries the tick loop, so the loop ends
 * with the sprite while blowTicks_ is kept for the next pass.
 */
#include "nibbleton/chains/noodle/noodleblowdry/wet_noodle.h"

#include "names/noodle.h"
#include "nibbleton/chains/noodle/noodleblowdry/blowdry_layer.h"

namespace nibbleton::noodle {

using namespace rig::mt_dh;
namespace {

constexpr Rect kColliseRect{23, 23.5, 140, 160};
constexpr Vec2 kBlownPicture{61.5, 67.2}, kSparkle{60, 70};
constexpr int kSprayZ = 50, kParticleZ = 10000;

// Ticks of blowing.
constexpr int kHalfDry = 60, kDry = 120, kFadeCycle = 100;
constexpr double kFadePerTick = 2;

constexpr double kExitX = 1100, kWalkSpeed = 500;

}  // namespace

void WetNoodle::walkIn(double way, Seconds time) {
  // Steps back by `way` and walks the same distance forward, so it ends exactly where the layer
  // put it.
  shift({-way, 0});
  play(moves::mt_zou);
  line(moveBy(time, {way, 0}), [this] {
    state_ = State::dripping;
    play(moves::mt_hx3);
    stopFootsteps();
  });
}

Rect WetNoodle::colliseRect() const { return localToWorld().bounds(kColliseRect); }

void WetNoodle::setBlown(bool blown) {
  if (blown && state_ == State::dripping) left();
  if (!blown && state_ == State::blown) stopBlow();
}

void WetNoodle::left() {
  state_ = State::blown;
  armature().setVisible(false);
  left_ = add<Sprite>(pictures::blowdry_left_mt1).setPosition(kBlownPicture).setScale(0.5);
  left_->cycle(image("noodle/blowdry/left/mt", 5, 0.1));
  left_->everyFrame([this] {
    if (++blowTicks_ == kDry) stopBlow();
  });
  waterParticle_ = addParticles(*left_, "particle/chuiachuia.plist", left_->middle(), kParticleZ);
}

void WetNoodle::stopBlow() {
  state_ = State::dripping;
  armature().setVisible(true);
  // The spray moves to the layer before its parent sprite is removed; otherwise the drops still in
  // the air would vanish with it.
  Tools::changeParentInPlace(waterParticle_->stop(), layer_, kSprayZ);
  left_.remove();
  showDroplet();
  if (blowTicks_ >= kDry) rejoice();
}

void WetNoodle::showDroplet() {
  bone(bones::mt_sz1).setVisible(blowTicks_ < kHalfDry);
  bone(bones::mt_sz2).setVisible(blowTicks_ < kDry);
  bone(blowTicks_ < kHalfDry ? bones::mt_sz1 : bones::mt_sz2)
      .setOpacity(255 - kFadePerTick * (blowTicks_ % kFadeCycle));
}

void WetNoodle::rejoice() {
  state_ = State::dry;
  play(moves::mt_ckx, [this] { walkOut(); });
  playEffect(fx::wellDone);
  playEffect(layer_.nextLaugh());
  addParticles(*this, "particle/great.plist", kSparkle, kParticleZ).setScale(0.5);
  layer_.countDry();
}

void WetNoodle::walkOut() {
  play(moves::mt_zou);
  walkSound();
  const Vec2 exit{kExitX + 2 * screen().xOffset, y()};
  // Dividing by the speed keeps the pace even: 800 to go takes 1.6 s.
  line(moveTo((exit.x - x()) / kWalkSpeed, exit), removeSelf());
  plan(0.7, [this] { layer_.countGone(); });
}

}  // namespace nibbleton::noodle
