/*
 * Takes a hamburger through dropping, landing, waiting and running. A thrown food calls
 * moveToFood(), which starts the run to the next catch point and times the lift of the head to the
 * flight; endCatch() then goes back to waiting or, with the stack full, on to the celebration and
 * the walk off. From initState() until the celebration the head is a separate armature, so the
 * moves in between go through playBoth().
 */
#include "nibbleton/chains/hamburg/hamburgadd/catcher.h"
#include "names/hamburg.h"

#include "nibbleton/chains/hamburg/hamburgadd/add_layer.h"
#include "nibbleton/chains/hamburg/hamburgadd/filling.h"
#include "sounds/hamburg.h"

namespace nibbleton::hamburg {

using namespace rig::hbn_dh;
namespace {

constexpr double kDropX = 380, kDropHeight = 200;
constexpr Vec2 kLanding{480, 300};
constexpr Effect kRushOfAir = fx::steam;

constexpr Vec2 kHead{117, 130};
/// The difference is the height of one filling.
constexpr double kHeadLift = 170, kHeadDrop = 155;
constexpr std::array kHeadBones{bones::tous, bones::tousgz, bones::zui, bones::bz,  bones::yy0,
                                bones::zy,   bones::sts,    bones::ysh, bones::zsh, bones::st_zs,
                                bones::ysz,  bones::ysb,    bones::zsz, bones::zsb};

constexpr double kWalkSpeed = 440;
constexpr double kBeyondLeft = 106, kBeyondRight = 99;

}  // namespace

void Catcher::onRender() {
  HamburgBase::onRender();
  setAnchor({0.5, 0}).setScale(0.8).setPosition(screen().at({kDropX, screen().height + kDropHeight}));
}

void Catcher::onEnterTransitionFinish() {
  playEffect(kRushOfAir);
  animalPlay(moves::xl);
  line(jumpTo(0.5, screen().at(kLanding - Vec2{0, AddLayer::kCounterDrop}), 150), [this] { touchDown(); });
}

void Catcher::touchDown() {
  state_ = State::landing;
  animalPlay(moves::ld, [this] { initState(); });
  layer_.setGuideHand(true);
  playEffect(fx::landShout);
}

void Catcher::initState() {
  state_ = State::waiting;
  // The filling bones are numbered from 1, and stay hidden until showFood() gives them a skin.
  for (std::size_t slot = 1; slot <= data_.size(); ++slot) hideBone(numbered(fmt::format("st_pl{}", slot)));
  setOwnHeadVisible(false);
  head_ = addAt<ArmatureBase>(100, ArmatureBase::Def{.file = fmt::format("bone/hamburg/hb{}_tou", id())});
  head_->setPosition(kHead);
  playBoth(moves::pao2hx);
  // The last throw to the first hamburger switched touch off; for that first one the layer
  // switches it on itself.
  if (id() == 2) layer_.setFoodCanTouch(true);
}

void Catcher::setOwnHeadVisible(bool visible) {
  for (const BoneEnding name : kHeadBones) bone(prefixed(name)).setVisible(visible);
}

void Catcher::playBoth(MoveEnding state, Callback then) {
  head_->play(fmt::format("hb{}t_{}", id(), state.text));
  animalPlay(state, std::move(then));
}

std::optional<Vec2> Catcher::moveToFood(Filling& food) {
  if (!canCatch()) return std::nullopt;
  // A food that was held all along can be thrown before the landing is over.
  if (state_ == State::dropping) {
    // Ends the fall, whose last step would otherwise call touchDown() a second time.
    stopAllActions();
    touchDown();
  }
  // Not an alternative to the step above: touchDown() leaves the state at landing, so a throw
  // during the fall needs both.
  if (state_ == State::landing) initState();

  state_ = State::running;
  const Vec2 point = layer_.endPos()[hasGetFoodNum_];
  // Counted at the throw, not at the catch: the point uses the old count (0 for the first food),
  // and showFood() later subtracts one. Touch goes off as soon as the last slot is spoken for.
  if (++hasGetFoodNum_ == std::ssize(data_)) layer_.setFoodCanTouch(false);
  playBoth(moves::pao1);
  playRunningVoice();
  line(moveTo(Filling::kFlightTime, point),
       [this] { playBoth(moves::pao2, [this] { playBoth(moves::pao2hx); }); });
  // Starts at 0.48 s. The head is up at 0.68 s and the food is hidden at about 0.73 s, just before
  // it removes itself at 0.8 s; slower steps here would find it gone.
  plan(Filling::kFlightTime * 3 / 5, weakly(food, [this, &food] { getFood(food); }));
  return point;
}

void Catcher::playRunningVoice() {
  std::vector ids{1, 2, 3};
  // The 0 at the start is not among the ids, so the first pick is free; later ones never repeat
  // the last laugh.
  lastLaughId_ = *Tools::getItemForTableExcept(random(), ids, {lastLaughId_});
  voice_.restart(fx::runLaugh[lastLaughId_]);
}

void Catcher::getFood(Filling& food) {
  playEffect(fx::catchFood);
  // Up 170 and down 155 leaves the head 15 higher after each catch, 75 after five.
  head_->line(moveBy(0.2, {0, kHeadLift}), delay(0.05),
              weakly(food,
                     [this, &food] {
                       food.setVisible(false);
                       showFood(food.skin());
                     }),
              moveBy(0.2, {0, -kHeadDrop}), [this] { endCatch(); });
}

void Catcher::showFood(std::string_view skin) {
  HamburgFilling& filling = data_[hasGetFoodNum_ - 1];
  // Bones are filled from the highest number down. With five slots the first food goes to data_[0]
  // and st_pl5, the last to data_[4] and st_pl1.
  filling = {numbered(fmt::format("st_pl{}", data_.size() + 1 - hasGetFoodNum_)), numbered(skin)};
  bone(filling.boneName).setSkin(filling.foodName).setVisible(true);
}

void Catcher::endCatch() {
  // Must come before canCatch(), which is false while running.
  state_ = State::waiting;
  run(wobble(0.06, 0.1));
  head_->run(wobble(0.06, 0.1));
  if (canCatch()) return layer_.openGuideTimer();
  layer_.setGuideHand(false);
  happyForGetAllFood();
}

void Catcher::happyForGetAllFood() {
  playEffect(fx::wellDone);
  addParticles(*this, "particle/great.plist", middle(), 1);
  head_.remove();
  setOwnHeadVisible(true);
  if (id() == 1) playVoice(voice::grownTall);
  voice_.restart(fx::joy[id()]);
  // Waits twice the length that animalPlay() returns before walking off.
  plan(2 * animalPlay(moves::kx), [this] {
    voice_.stop();
    out();
  });
}

void Catcher::out() {
  // Leaves by the nearer side. Dividing the way by the speed keeps the pace even: 216 units take
  // about 0.49 s.
  const Side side = x() < screen().width / 2 ? Side::left : Side::right;
  const Vec2 goal{side == Side::left ? -kBeyondLeft : screen().width + kBeyondRight, y()};
  turnTo(side);
  if (id() == 2) gameOf(*this).readyFinale(after<"hamburgadd">);
  animalPlay(moves::zou4);
  playWalkSoundEffectTimer();
  // The stack is handed over before removeSelf(), while data_ still exists.
  line(
      moveTo(distance(position(), goal) / kWalkSpeed, goal), [this] { layer_.onHamburgGone(id(), data_); },
      removeSelf());
}

}  // namespace nibbleton::hamburg
