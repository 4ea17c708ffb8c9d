/*
 * Animates a machine made of a front, a body further back, and the fruit and milk between them.
 * Fruit is swallowed and milk filled in first; then enableSwitch waits for a press, which starts
 * the rattle, the sound, the spray and the sinking of the fruit. The owner ends this in two steps,
 * releaseSwitch for the picture and switchOff for the rest. Front, body and fruit are separate
 * children of the layer, so slide has to move each of them.
 */
#include "nibbleton/chains/icecream/icecreammake/machine.h"

#include "names/icecream.h"
#include "sounds/icecream.h"

namespace nibbleton::icecream {
namespace {

constexpr Vec2 kBody{323, 119}, kTop{322, 297};
constexpr int kBodyZ = 10, kTopZ = 20;
// On the body.
constexpr Vec2 kTankBack{205, 377}, kMilkBottom{204, 276};
// On the top.
constexpr Vec2 kNozzle{217, 9}, kSwitch{214, 48};
// The inlet is an invisible rectangle above the front, there to be tested for collisions.
constexpr Size kInlet{250, 100};
constexpr double kInletAbove = 60, kSprayAbove = 55;

constexpr double kTankLeft = 250, kTankRight = 410, kFruitLevel = 324;
constexpr Seconds kSinkTime = 8;

// The steps add up to 0, by way of 2, -2, 1 and -2, so the rattle does not drift however often it
// repeats.
Action rattle() {
  return forever(sequence(moveBy(0.005, {2, 0}), moveBy(0.01, {-4, 0}), moveBy(0.01, {3, 0}),
                          moveBy(0.01, {-3, 0}), moveBy(0.01, {2, 0})));
}

}  // namespace

void Machine::onRender() {
  Prop::onRender();
  setPosition(screen().at(kTop)).setZ(kTopZ);
  body_ = parent()->addAt<Sprite>(kBodyZ, pictures::make_tools_1).setPosition(screen().at(kBody));
  body_->add<Sprite>(pictures::make_tools_3).setPosition(kTankBack);
  milk_ = body_->add<Sprite>(pictures::make_tools_milk);
  // Anchored at its bottom edge with no height, so that scaling makes the milk rise from the floor
  // of the tank.
  milk_->setAnchor({0.5, 0}).setPosition(kMilkBottom).setScale({0.9, 0});

  addAt<Sprite>(-1, pictures::make_tools_4).setPosition(kNozzle);
  inlet_ = Tools::loadHelpRect(*this, {middle().x, size().height + kInletAbove}, kInlet, 1).setOpacity(0);
  switch_ = add<Sprite>().setPosition(kSwitch);
  Tools::setNodeName(*switch_, "switch");
  releaseSwitch();
}

double Machine::overTank(double x) const {
  // With an xOffset of 0, an x of 200 becomes 250, one of 500 becomes 410, and 300 stays.
  return std::clamp(x, kTankLeft + screen().xOffset, kTankRight + screen().xOffset);
}

void Machine::swallow(Node& fruit) {
  fruitsInMachine_.emplace_back(fruit);
  // Partway through the 0.5 s jump the fruit drops behind the front, so that it starts before the
  // glass and lands inside the tank.
  fruit.plan(0.2, [&fruit] { fruit.setZ(kInsideZ); });
  const Vec2 spot{overTank(fruit.x()), kFruitLevel};
  fruit.line(
      jumpTo(0.5, spot, 150), effect(fx::fruitIn),
      [this, spot] {
        addParticles(*parent(), "particle/cherry.plist", spot + Vec2{0, 10}, kInsideZ);
      },
      jiggle());
}

void Machine::fill(Seconds time) { milk_->run(eased(Ease::in, scaleTo(time, 1))); }

void Machine::slide(const Action& motion) {
  run(motion);
  body_->run(motion);
  for (const Ref<Node>& fruit : fruitsInMachine_) {
    // The reference is empty once churn has removed the fruit.
    if (fruit) fruit->run(motion);
  }
}

void Machine::enableSwitch(Callback onPress) {
  Tap tap{.fade = 0.2, .z = kTopZ};
  // Shifted by the scaled fingertip, so that the tip and not the picture's origin points at the
  // switch.
  tap.at = switch_->worldPosition() - kFingertip * tap.scale;
  finger_ = GuideFinger::show(*parent(), tap);
  switch_->bindPress([this, onPress = std::move(onPress)] {
    switchOn();
    onPress();
  });
}

void Machine::switchOn() {
  playEffect(fx::switchOn);
  finger_.remove();
  // Unbinding makes this the only press that counts.
  switch_->setImage(pictures::make_tools_btn_2).unbindTouch();
  machineSoundEffect_.start(fx::churn);
  run(rattle());
  body_->run(rattle());
  churn();
}

// The fruit dwindles as it sinks, so that the housing hides it by the time it goes.
void Machine::churn() {
  for (const Ref<Node>& fruit : fruitsInMachine_) {
    fruit->line(together(moveBy(kSinkTime, {0, -50}), scaleTo(kSinkTime, 0.2)), removeSelf());
  }
  // The milk sinks for as long as the churning sound lasts, back to the flat shape it began with.
  milk_->run(scaleTo(soundDuration(fx::churn), {0.9, 0}));

  spray_ = addAt<Node>(-1).setPosition(middle() + Vec2{0, kSprayAbove});
  for (const int bit : {1, 2, 3, 4}) {
    spray_->add<ParticleSystem>("particle/zhazhi/zhazhi.plist", fmt::format("particle/zhazhi/{}.png", bit));
  }
  spray_->add<ParticleSystem>("particle/zhasnow.plist");
  spray_->add<ParticleSystem>("particle/qiqi.plist");
}

// Changes the picture only; rattle, sound and spray go on until switchOff.
void Machine::releaseSwitch() { switch_->setImage(pictures::make_tools_btn_1); }

void Machine::switchOff() {
  // Stops every action on the front, so a slide has to be started after this and not before.
  stopAllActions();
  body_->stopAllActions();
  spray_.remove();
  machineSoundEffect_.stop();
}

}  // namespace nibbleton::icecream
