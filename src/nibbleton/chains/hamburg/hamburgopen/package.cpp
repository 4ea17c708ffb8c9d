/*
 * Builds a wrapped hamburger and tears its three flaps open, one per swipe. Touches are bound only
 * while a swipe is awaited: enter binds them, openLid unbinds them, and layFlat binds them again
 * after a short pause unless every flap is open. In that case the hamburger stands up, greets,
 * moves over to the layer and walks off, and the layer counts it as gone.
 */
#include "nibbleton/chains/hamburg/hamburgopen/package.h"

#include "names/hamburg.h"
#include "nibbleton/chains/hamburg/hamburgopen/open_layer.h"
#include "sounds/hamburg.h"

namespace nibbleton::hamburg {

using namespace rig::hbn_dh;
namespace {

struct FlapLayout {
  std::string_view prefix;
  int frames;
  Vec2 lid;
  int z;
  Vec2 floor;
  Effect sound;
};

// Rows follow the order of Package::Flap, whose values index both this table and flaps_. Lids have
// z above the hamburger's -3 and so cover it, while the opened flaps at -10 and the back at -15
// lie beneath it.
constexpr std::array kFlaps{
    FlapLayout{"hamburg/package/1_", 3, {194, 45}, 1, {200, 40}, fx::tearFront},
    FlapLayout{"hamburg/package/2_", 2, {53, 123}, -1, {59, 115}, fx::tearLeft},
    FlapLayout{"hamburg/package/3_", 3, {315, 116}, -2, {316, 116}, fx::tearRight},
};
constexpr Vec2 kBack{188, 135}, kBackLetGo{186, 131};
constexpr Vec2 kHamburg{189, 14};
constexpr double kDropHeight = 720;
constexpr double kShortestSwipe = 20, kLongestSwipe = 100;

// Sideways travel decides first: (5, -30) opens the front, but (-40, -60) opens the left flap.
// Sideways travel of exactly 20, or of 100 and more, opens nothing, and neither does a swipe
// straight up.
std::optional<Package::Flap> flapOpenedBy(Vec2 travel) {
  const double sideways = std::abs(travel.x);
  if (sideways < kShortestSwipe && -travel.y > kShortestSwipe) return Package::front;
  if (sideways > kShortestSwipe && sideways < kLongestSwipe)
    return travel.x < 0 ? Package::left : Package::right;
  return std::nullopt;
}

}  // namespace

void Package::onRender() {
  Group::onRender();
  for (const auto& [no, flap] : numbered(kFlaps)) {
    flaps_[no - 1] = {.lid = addAt<Sprite>(flap.z, fmt::format("{}1.png", flap.prefix)).setPosition(flap.lid),
                      .floor = addAt<Sprite>(-10, fmt::format("{}4.png", flap.prefix))
                                   .setPosition(flap.floor)
                                   .setVisible(false)};
  }
  back_ = addAt<Sprite>(-15, pictures::package_4_1).setPosition(kBack);
  hamburg_ = addAt<HamburgBase>(-3, HamburgBase::Def{.id = id_, .state = moves::hx2});
  hamburg_->setAnchor({0.5, 0}).setPosition(kHamburg);

  // The front lid gives the package its size, so the flaps must exist by now. The anchor at the
  // bottom centre keeps the lower edge on the table while the package squashes.
  const Size paper = flaps_[front].lid->size();
  setSize({paper.width + 50, paper.height + 40})
      .setAnchor({0.5, 0})
      .setPosition(rest_ + Vec2{0, kDropHeight});
}

void Package::enter() {
  line(moveTo(0.15, rest_),
       squash({{{1.2, 0.8}, 0.1}, {{1, 1}, 0.05}, {{0.9, 1.1}, 0.06}, {{1, 1}, 0.3, Ease::bounceOut}}),
       [this] {
         bindTouch();
         layer_.loadGuideHand();
       });
}

Follow Package::onTouchMoved(const Touch& touch) {
  // The guide gives way at 10 units, before the swipe is long enough to open a flap.
  if (touch.travel().y < -10) layer_.closeGuideTimer();
  const auto flap = flapOpenedBy(touch.travel());
  if (!flap || isOpen(*flap)) return Follow::keep;
  openLid(*flap);
  return Follow::stop;
}

void Package::openLid(Flap flap) {
  // No other flap can start to tear until layFlat has dealt with this one.
  unbindTouch();
  flaps_[flap].isOpen = true;
  if (flap == right) layer_.removeGuideHand();
  playEffect(kFlaps[flap].sound);
  flaps_[flap].lid->line(image(std::string(kFlaps[flap].prefix), kFlaps[flap].frames, 5.0 / 60),
                         [this, flap] { layFlat(flap); });
}

void Package::layFlat(Flap flap) {
  // A quick hand opens the next flap before the last squash is over.
  squash_.stop();
  // A stopped squash leaves the scale part way, so it goes back to 1 before the next begins.
  squash_ = setScale(1).run(squash({{{1.08, 0.92}, 0.06}, {{1, 1}, 0.3, Ease::bounceOut}}));
  flaps_[flap].floor->setVisible(true);
  flaps_[flap].lid->setVisible(false);
  if (flap == right) back_->setPosition(kBackLetGo);
  layer_.openGuideTimer();
  plan(0.1, [this] {
    if (isOpenFinish()) return freeHamburg();
    bindTouch();
  });
}

void Package::freeHamburg() {
  hamburg_->animalPlay(moves::zhanqi, [this] {
    playEffect(fx::greet[id_]);
    hamburg_->animalPlay(moves::dzh, [this] { walkHamburgOut(); });
  });
}

void Package::walkHamburgOut() {
  HamburgBase& hamburg = *hamburg_;
  const Side side = id_ == 1 ? Side::left : Side::right;
  // Walking is done in the layer's space, so the hamburger leaves its paper behind.
  Tools::changeParentInPlace(hamburg, layer_, 100);
  hamburg.turnTo(side);
  hamburg.animalPlay(moves::zou1);
  hamburg.playWalkSoundEffectTimer();
  playEffect(fx::walkLaugh[id_]);
  hamburg.line(moveTo(1.5, offScreen(hamburg, side)), removeSelf());
  // The walk lasts 1.5 seconds and ends in removal; at 1 second the hamburger is still there to
  // have its footsteps stopped.
  plan(1, [this] {
    hamburg_->closeWalkSoundEffectTimer();
    layer_.countGone();
  });
}

}  // namespace nibbleton::hamburg
