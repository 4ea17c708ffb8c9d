/*
 * Takes one jelly through the whole meal: it walks in, is dragged to a seat, wishes for fruits one
 * after another, and then burps, jumps down and leaves. The layer starts the first wish, and a
 * dragged fruit calls eat or refuse; from there each animation line starts the next stage in its
 * last callback. The mood decides what a fruit may do, and it is busy whenever no wish can be met.
 * The layer receives the finished meal before it hears that the jelly is gone.
 */
#include "nibbleton/chains/jelly/jellyfeed/eater.h"

#include "names/jelly.h"
#include "nibbleton/chains/jelly/jellyfeed/feed_layer.h"
#include "nibbleton/chains/jelly/jellyfeed/fruit.h"
#include "sounds/jelly.h"

namespace nibbleton::jelly {

using namespace rig::gd_sg1;
namespace {

constexpr double kScale = 0.9;
// From the screen's bottom right corner.
constexpr Vec2 kEntrance{120, 100.2}, kWaitingSpot{-280, 100.2};

constexpr Vec2 kBubble{161.6, 214.1}, kWishInBubble{68.0, 68.3};
// By fruit kind, which counts from 1: kind 5 is shown at full size.
constexpr std::array kWishScales{0.7, 0.8, 0.7, 0.7, 1.0, 0.8};
constexpr double kJumpDownAside = 170, kJumpDownDrop = 60;
/// The part of its walk cycles after which a jelly counts as gone: the party begins while the last one
/// leaves.
constexpr double kGoneAfter = 0.5;

}  // namespace

Eater::Eater(FeedLayer& layer, int colorId)
    : Sitter(layer.seats(), layer.guide(), moves::gd_chi_sghx), layer_(layer), colorId_(colorId) {}

void Eater::walkIn() {
  const Vec2 corner{screen().width, 0};
  setColor(colorId_);
  setScale(kScale).setPosition(corner + kEntrance);
  walk(2, Side::left);
  walkSound(2);
  // It can be grabbed halfway through its two walk cycles. Home is therefore the waiting spot and
  // not the place where it was taken.
  plan(getWalkOneTime(), [this, corner] {
    allowDrag(
        {.home = corner + kWaitingSpot, .canTake = [this](const Touch& touch) { return tryTake(touch); }});
  });
  plan(2 * getWalkOneTime(), [this] { waitForChild(); });
}

// A near miss shows that the child has understood, so it ends the guide too.
bool Eater::tryTake(const Touch& touch) {
  layer_.guide().stopStandby();
  return isTouchOpaque(touch.position);
}

void Eater::onSeated() { layer_.onSeated(); }

void Eater::openMouth() { playInTurn({moves::gd_chi2_a2, moves::gd_chi2_dj}); }

void Eater::makeWish() {
  openMouth();
  wish_ = layer_.drawWish();
  bubble_ = add<WishBubble>(WishBubble::Definition{
      .image = pictures::jellyfeed_box,
      .position = kBubble,
      .wish = fruitImage(wish_),
      .wishAt = kWishInBubble,
      .wishScale = kWishScales[wish_ - 1],
      .onShown =
          [this] {
            // Until the bubble is fully shown the mood stays busy, so wants is false even for the
            // right fruit.
            mood_ = Mood::wishing;
            layer_.guide().standby();
          },
  });
}

void Eater::refuse(Node& fruit) {
  // A fruit held nearby calls this again with each move; only the first call starts the head
  // shake.
  if (mood_ != Mood::wishing) return;
  mood_ = Mood::refusing;
  refused_ = fruit;
  play(moves::gd_yt);
  playEffect(fx::refuse);
}

void Eater::movementHandler(MoveEvent event, const std::string& move) {
  if (event != MoveEvent::loopComplete || move != moves::gd_yt) return;
  // The head shake goes on for another loop while the refused fruit stays within reach. A
  // reference that has become empty counts as taken away.
  if (refused_ && distance(refused_->position(), position()) < kMouthReach) return;
  mood_ = Mood::wishing;
  openMouth();
  playEffect(fx::openMouth);
}

void Eater::eat() {
  // Set at once, so that a second fruit of the same kind is not accepted during the chewing.
  mood_ = Mood::busy;
  bubble_->dismiss();
  line(perform(moves::gd_chi_cx2), effect(fx::chew), perform(moves::gd_chi_jiao0),
       together(perform(moves::gd_chi_yan), sequence(delay(0.6), effect(fx::swallow))),
       [this] { fillBelly(); });
}

void Eater::fillBelly() {
  // Index and slot differ by one: the first fruit goes to meal_[0] and is then shown in slot 1.
  meal_[fruitsEaten_++] = wish_;
  // Slot and kind are copied into the tween, because makeWish below replaces wish_ while the fruit
  // is still fading in.
  run(tween(0.6, [this, slot = fruitsEaten_, kind = wish_](Node&, double progress) {
    showFruit(slot, kind, progress * kFruitOpacity);
  }));
  // A full meal must return before makeWish, which would otherwise draw a wish beyond the jelly's
  // share.
  if (fruitsEaten_ == std::ssize(meal_)) return burp();
  playEffect(fx::openMouth);
  makeWish();
}

void Eater::burp() {
  layer_.noteMeal(colorId_, meal_);
  line(
      playing(moves::gd_chi_sghx), delay(1.0),
      together(perform(moves::gd_dage), sequence(delay(1.35), effect(fx::burp))),
      [this] { turnTo(bench().exit); }, effect(fx::turn), perform(moves::gd_tz), [this] { jumpDown(); });
}

void Eater::jumpDown() {
  const Vec2 jump = towards(bench().exit, kJumpDownAside) - Vec2{0, kJumpDownDrop};
  line(playing(moves::gd_tiao_kz), jumpBy(0.5, jump, 100), effect(fx::footstep), [this] { walkOut(); });
}

void Eater::walkOut() {
  downParticle();
  walkOff(bench().walkCycles, bench().exit);
  walkSound(bench().walkCycles);
  // From an inner bench, two cycles times 0.5 count the jelly as gone after one cycle; from an
  // outer bench it takes half a cycle.
  plan(bench().walkCycles * getWalkOneTime() * kGoneAfter, [this] { layer_.countGone(); });
}

}  // namespace nibbleton::jelly
