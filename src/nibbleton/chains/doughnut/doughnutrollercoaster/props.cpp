/*
 * Gives the things along the track their idle motion and their answers to the train. Speed balls
 * and beads start to move as soon as they are rendered, while clouds, fountains and balloons play
 * a chain of steps when called upon. Only the balloon's chains end by removing it.
 */
#include "nibbleton/chains/doughnut/doughnutrollercoaster/props.h"

#include "names/doughnut.h"
#include "sounds/doughnut.h"

namespace nibbleton::doughnut {

using namespace rig::qiqiu;
namespace {

constexpr int kBeadPictures = 10, kFountainPictures = 4, kBalloonColours = 5;

Action hover() { return bob({0, -10}, 0.8, 0.8); }

}  // namespace

void SpeedBall::onRender() {
  Prop::onRender();
  setScale(0.6).run(hover());
  // The ring fades as it grows, then two steps of no length make it opaque and small again for the
  // next round.
  addAt<Sprite>(-1, pictures::rollercoaster_circle)
      .setPosition(middle())
      .cycle(together(scaleTo(1, 1.1), fadeOut(1)), fadeIn(0), scaleTo(0, 0.5));
}

// The remainder plus one stays within 1 to 10: bead 1 shows picture 2, and bead 10 shows picture
// 1.
Bead::Bead(int number)
    : Prop(fmt::format("doughnut/rollercoaster/tool/sugar/{}.png", number % kBeadPictures + 1)) {}

void Bead::onRender() {
  Prop::onRender();
  run(hover());
}

void Cloud::burst() {
  line(effect(fx::hitCloud), scaleTo(0.1, {1.2, 0.8}), scaleTo(0.1, {0.8, 1.2}), effect(fx::cloudScatters),
       particles("particle/cloud/xiaoyunduo.plist", middle(), 1000), scaleTo(0.1, 1),
       playing(rig::yun::moves::yun_baokai));
}

Fountain::Fountain(int number)
    : Prop(fmt::format("doughnut/rollercoaster/tool/firework/{}.png", number % kFountainPictures + 1)) {}

void Fountain::erupt() {
  line(effect(fx::streamers), scaleTo(0.2, {1.2, 0.5}), scaleTo(0.05, {0.8, 1.2}),
       particles("particle/lihuahua/lihuahua.plist", middle() + Vec2{0, 90}, -1),
       eased(Ease::bounceOut, scaleTo(0.15, 1)));
}

void Balloon::onRender() {
  ArmatureBase::onRender();
  // Kept for the burst, whose skins must match it.
  colour_ = random().between(1, kBalloonColours);
  bone(bones::qiqiu_tou).setSkin(fmt::format("qiqiu_tou_huan_{}", colour_));
  bone(bones::qiqiu_wei).setSkin(fmt::format("qiqiu_wei_huan_{}", colour_));
}

void Balloon::fly() { line(moveBy(1, {0, 960}), removeSelf()); }

void Balloon::blowUp() { line(perform(moves::qiqiu_baozha), stage(1), stage(2), removeSelf()); }

Action Balloon::stage(int number) {
  // Colour 3 at stage 2 gives "qiqiu_tou_2_huan_3". The name is copied into the step, which runs
  // after this method has returned.
  const std::string skin = fmt::format("qiqiu_tou_{}_huan_{}", number, colour_);
  return sequence(fn([this, skin] { bone(bones::qiqiu_tou).setSkin(skin); }),
                  perform(fmt::format("qiqiu_baozha{}", number)));
}

}  // namespace nibbleton::doughnut
