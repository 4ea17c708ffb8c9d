/*
 * Takes the child through making scoops: five fruits and then milk go from the waiter's plate into
 * the machine, a bowl rises, and a press on the switch fills it. Each step starts the next from
 * the callback of a walk, a drop or a planned delay, so the order lies in that chain. phase_
 * serves the idle guide, which has nothing to point out on the plate once the milk is poured. The
 * same fruit ids choose the fruits and the scoops, and are passed on to the next scene.
 */
#include "nibbleton/chains/icecream/icecreammake/make_layer.h"

#include "names/icecream.h"
#include "nibbleton/chains/icecream/icecreammake/bowl.h"
#include "nibbleton/chains/icecream/icecreammake/machine.h"
#include "nibbleton/chains/icecream/waiter.h"
#include "sounds/icecream.h"

namespace nibbleton::icecream {
namespace {

constexpr Vec2 kEntry{1070, 246};
constexpr double kStand = 760, kWings = 1075;
constexpr std::array<Vec2, 5> kOnPlate{{{108, 72}, {39, 51}, {174, 54}, {108, 26}, {104, 56}}};
constexpr Vec2 kMilkOnPlate{110, 70};
constexpr double kPourHeight = 440;

// The bowl starts at {321, -223}, so the rise and the slide bring it to {471, 77}, right under the
// scoops' start at x 470.
constexpr Vec2 kBowlRise{0, 300}, kToMiddle{150, 0}, kBowlHeld{778, 163};
/// The last is off the line, so that the pile leans.
constexpr std::array<Vec2, 5> kScoopStarts{{{470, 211}, {470, 211}, {470, 211}, {470, 211}, {475, 211}}};
constexpr Seconds kScoopEvery = 0.8, kSettleTime = 1.5;

constexpr int kIcecreamZ = 11, kCarriedZ = 30;

Action spring(Seconds time, Vec2 offset) { return eased(Ease::elasticOut, moveBy(time, offset), 0.8); }

}  // namespace

double MakeLayer::standX() const { return kStand + screen().xOffset; }
// The wings move by twice the offset and the stand by once. With an xOffset of 40 they are at 1155
// and 800.
double MakeLayer::wingsX() const { return kWings + 2 * screen().xOffset; }

void MakeLayer::onRender() {
  StepLayer::onRender();
  addParlour(*this, kRightChime);
  machine_ = add<Machine>();
  icecream_ = addAt<Waiter>(kIcecreamZ, Waiter::Build{.scale = 1.5, .inhale = 1.0 / 6});
  icecream_->setPosition(kEntry + Vec2{2 * screen().xOffset, 0});
  for (const auto& [no, place] : numbered(kOnPlate)) addFruit(no, place);
}

void MakeLayer::onEnterTransitionFinish() {
  icecream_->walkTo(standX(), [this] {
    icecream_->breathState();
    icecream_->turnTo(Side::right);
    guide_.standby();
  });
}

// How fruit and milk are carried from the plate.
Drag::Definition MakeLayer::lifting(double headroom) {
  constexpr double kMargin = 20;
  return {
      .guide = &guide_,
      .heldZ = kCarriedZ,
      .heldIn = *this,
      .bounds = Rect{kMargin, kMargin, screen().width - 2 * kMargin, screen().height - kMargin - headroom},
      .jumpsToFinger = true,
      .homeTime = 0.1};
}

// `no` starts at 1 and is also the z on the plate, so later fruits overlap earlier ones.
void MakeLayer::addFruit(int no, Vec2 place) {
  auto& fruit = icecream_->plate().addAt<Sprite>(no, fruitImage(data_.fruitIds[no - 1]));
  Tools::setNodeName(fruit.setPosition(place).setScale(Waiter::kFruitScale), "fruit{}", no);
  Drag::Definition carry = lifting(80);
  carry.heldScale = 1.2;
  carry.onDrop = [this](Drag& drag) { offerFruit(drag); };
  fruit.add<Drag>(std::move(carry));
}

void MakeLayer::offerFruit(Drag& drag) {
  // Half the inlet counts, 125 by 50 of its 250 by 100, so a fruit has to be dropped fairly near
  // the middle.
  if (!Tools::detectCollision(drag.item(), machine_->inlet(), {1, 1}, {0.5, 0.5})) return;
  drag.settle();
  machine_->swallow(drag.item());
  // Counted before the comparison, so the fifth fruit brings on the milk and the guide is not set
  // waiting again.
  if (++fruitsIn_ == kOnPlate.size()) return takeMilk();
  guide_.standby();
}

// Only what lies on the plate: a pulse would upset the scale of something that is flying home.
void MakeLayer::pulseSomething() {
  // By now the plate may hold the emptied milk, which must not be pulsed.
  if (phase_ == Phase::scoops) return;
  std::vector<Ref<Node>> items;
  for (const auto& item : icecream_->plate().children()) items.emplace_back(*item);
  guide_.pulseOneOf(items, {.factor = 1.2});
}

void MakeLayer::takeMilk() {
  phase_ = Phase::milk;
  guide_.stopStandby();
  // There and back is one walk, with one sound.
  icecream_->walkTo(
      wingsX(),
      [this] {
        // Added while the waiter is in the wings, so that the milk first appears as it walks back
        // in.
        addMilk();
        icecream_->walkTo(standX(), [this] {
          icecream_->breathState();
          guide_.standby();
        });
      },
      Waiter::Steps::onward);
}

void MakeLayer::addMilk() {
  auto& milk = icecream_->plate().add<Sprite>(pictures::make_milk_milk_1);
  Tools::setNodeName(milk.setPosition(kMilkOnPlate).setScale(0.5), "milk");
  Drag::Definition carry = lifting(60);
  carry.homeScale = 1;
  // Tested on each move and not on the drop, so the milk pours as soon as it reaches the inlet,
  // with the finger still down.
  carry.onMove = weakly(milk, [this, &milk](Drag& drag) { offerMilk(drag, milk); });
  milk.add<Drag>(std::move(carry));
}

void MakeLayer::offerMilk(Drag& drag, Sprite& milk) {
  // The inlet counts at one and a half times its size, 375 by 150, which is far more lenient than
  // for fruit.
  if (!Tools::detectCollision(milk, machine_->inlet(), {1, 1}, {1.5, 1.5})) return;
  // Settled at once, before the pouring starts, because the finger may still be moving.
  drag.settle();
  phase_ = Phase::scoops;
  playEffect(fx::pourMilk);
  const Action pour = image("icecream/make/milk/milk_", 10, 5.0 / 60);
  // The tank takes as long to fill as the pouring pictures take to play.
  machine_->fill(pour.duration());
  milk.setZ(Machine::kInsideZ);
  // Moved sideways over the tank and lifted to at least 440: from a y of 400 it goes up, from 500
  // it keeps its height.
  milk.line(moveTo(0.05, {machine_->overTank(milk.x()), std::max(milk.y(), kPourHeight)}), pour,
            [this, &milk] {
              Tools::changeParent(milk, icecream_->plate());
              milk.setImage(pictures::make_milk_milk_1).setPosition(kMilkOnPlate);
              // The waiter carries the milk off, which is removed in the wings, while the bowl
              // already comes in.
              icecream_->walkTo(wingsX(), weakly(milk, [&milk] { milk.removeFromParent(); }));
              loadBowl();
            });
}

void MakeLayer::loadBowl() {
  bowl_ = add<Bowl>();
  playEffect(fx::slideIn);
  bowl_->slide(spring(1, kBowlRise));
  // The slide starts while the bowl is still rising. Both motions are relative, so they add up.
  plan(0.6, [this] { moveMachineToMid(); });
}

void MakeLayer::moveMachineToMid() {
  playVoice(voice::pressTheButton);
  playEffect(fx::slideIn);
  const Action slide = spring(0.8, kToMiddle);
  machine_->slide(slide);
  bowl_->slide(slide);
  plan(slide.duration(), [this] {
    // The rise is over after 1 s and the slide after 0.6 + 0.8 = 1.4 s, so the bowl stands still
    // when its solid body is made.
    bowl_->standFirm();
    machine_->enableSwitch([this] { makeScoops(); });
  });
}

void MakeLayer::makeScoops() {
  for (size_t i = 0; i < kScoopStarts.size(); ++i) {
    // The scoops drop at 0, 0.8, 1.6, 2.4 and 3.2 s, in the order of the fruit ids.
    plan(i * kScoopEvery, [this, i] { bowl_->dropScoop(data_.fruitIds[i], screen().at(kScoopStarts[i])); });
  }
  // The switch springs back with the last scoop at 3.2 s, and the machine leaves at 4.7 s, when
  // the pile has had time to settle.
  line(
      delay((kScoopStarts.size() - 1) * kScoopEvery), [this] { machine_->releaseSwitch(); },
      delay(kSettleTime), [this] { moveMachineBack(); });
}

void MakeLayer::moveMachineBack() {
  // Both calls have to come before the slides: switchOff would cancel the machine's, and scoops
  // that are not yet frozen would stay behind.
  machine_->switchOff();
  bowl_->freeze();
  playEffect(fx::slideIn);
  const Action slide = moveBy(0.5, -kToMiddle);
  machine_->slide(slide);
  bowl_->slide(slide);
  plan(slide.duration(), [this] {
    icecream_->walkTo(
        standX(), [this] { bowlFlyToIcecream(); }, Waiter::Steps::silent);
  });
}

void MakeLayer::bowlFlyToIcecream() {
  icecream_->breathState();
  icecream_->turnTo(Side::right);
  playEffect(fx::bowlJump);
  // Raised before the jump, as the back half and the waiter share a z of 11 until then.
  bowl_->raise();
  bowl_->slide(jumpTo(0.5, screen().at(kBowlHeld), 100));
  // The jump takes 0.5 s, so the bowl rests with the waiter for a second before they leave.
  plan(1.5, [this] { carryBowlOff(); });
}

void MakeLayer::carryBowlOff() {
  // The bowl is no child of the waiter, so it is moved over the same distance by itself: 315 plus
  // the xOffset.
  bowl_->slide(moveBy(1, {wingsX() - standX(), 0}));
  icecream_->walkTo(wingsX(), [this] { Tools::whiteEnterScene(after<"icecreammake">, *this, data_); });
}

}  // namespace nibbleton::icecream
