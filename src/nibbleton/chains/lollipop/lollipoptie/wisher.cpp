/*
 * Brings a lollipop in, shows its wish in a bubble and answers the ties held out to it. The tie
 * calls isReachedBy(), wants() and then refuse() or accept(), and tieShow() once it has arrived at
 * the collar. From there the lollipop stores its tie, rejoices, walks off and tells the layer.
 */
#include "nibbleton/chains/lollipop/lollipoptie/wisher.h"

#include "names/lollipop.h"
#include "nibbleton/chains/lollipop/lollipoptie/tie.h"
#include "nibbleton/chains/lollipop/lollipoptie/tie_layer.h"
#include "sounds/lollipop.h"

namespace nibbleton::lollipop {

using namespace rig::bbt_dh;
namespace {

constexpr Vec2 kWishingSpot{198.1, 182.4};
constexpr double kHop = 300;
constexpr double kReach = 150;
// By head shape.
constexpr std::array<Vec2, 3> kBubbles{{{244.8, 357.3}, {263.6, 367.5}, {221.8, 342.2}}};

}  // namespace

void Wisher::onRender() {
  LollipopBase::onRender();
  tieHide();
  changeHeadColor();
  changeColorHeed(layer_.data());
}

void Wisher::walkIn() {
  setPosition(screen().at(kWishingSpot) - Vec2{2 * kHop, 0});
  walk(2, Side::right, kHop, [this] {
    playEffect(fx::hop);
    play(moves::bbtcz_hx1);
  });
  walkSound(2);
  // The bubble comes up as the second hop ends.
  plan(2 * getWalkOneTime(), [this] { thinkBox(); });
}

void Wisher::thinkBox() {
  thinkTieId_ = layer_.drawWish();
  thinkBox_ = add<WishBubble>(WishBubble::Definition{.position = kBubbles[floorId() - 1],
                                                     .mirrored = true,
                                                     .scale = 0.8,
                                                     .wish = tieImage(thinkTieId_),
                                                     .wishAt = {99.9, 70.7},
                                                     .wishScale = 0.9,
                                                     .onShown = [this] { layer_.onWishShown(); }});
}

bool Wisher::isReachedBy(const Node& tie) const {
  if (accepted_) return false;
  // The held tie is in the layer, as the lollipop is, so their positions compare directly. A tie
  // 100 across and 100 up is about 141 away and counts; at 110 and 110 it is about 156 away and
  // has to touch the bubble.
  return distance(tie.position(), position()) < kReach ||
         (thinkBox_ && tie.worldBox().intersects(thinkBox_->worldBox()));
}

void Wisher::refuse() {
  // A wrong tie can be judged many times in one drag; while the hum sounds, further refusals are
  // dropped.
  if (hum_.isPlaying()) return;
  hum_.start(fx::refuse);
  play(moves::bbtcz_yt, [this] { play(moves::bbtcz_hx1); });
}

void Wisher::accept() {
  // From here on wants() and isReachedBy() are false, so no second tie is taken while this one
  // flies.
  accepted_ = true;
  thinkBox_->dismiss();
}

void Wisher::tieShow() {
  addParticles(*this, "particle/lingjie.plist", {90, 130}, 1000);
  // Stored before changeTie(), which is handed the same data. Lollipop 3 with tie 7 sets tieId[2]
  // to 7.
  layer_.data().tieId[id() - 1] = thinkTieId_;
  changeTie(layer_.data());
  plan(0.3, [this] { rejoice(); });
}

void Wisher::rejoice() {
  laugh_.start(anyOf(fx::laugh));
  play(moves::bbtcz_kx, [this] { walkOut(); });
}

void Wisher::walkOut() {
  laugh_.stop();
  walkOff(3, Side::right, kHop + screen().xOffset);
  walkSound(1);
  layer_.onWalkingOff();
}

}  // namespace nibbleton::lollipop
