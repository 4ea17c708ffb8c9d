#include "nibbleton/chains/jelly/jellyfeed/eater.h"

#include "nibbleton/chains/jelly/jellyfeed/feed_layer.h"
#include "nibbleton/chains/jelly/jellyfeed/fruit.h"
#include "sounds/jelly.h"

namespace nibbleton::jelly {
namespace {

constexpr double kScale = 0.9;
// From the screen's bottom right corner.
constexpr Vec2 kEntrance{120, 100.2}, kWaitingSpot{-280, 100.2};
constexpr double kHeadroom = 100;

constexpr Vec2 kBubble{161.6, 214.1}, kWishInBubble{68.0, 68.3};
constexpr std::array kWishScales{0.7, 0.8, 0.7, 0.7, 1.0, 0.8};
constexpr double kJumpDownAside = 170, kJumpDownDrop = 60;

}  // namespace

void Eater::walkIn() {
  setColor(colorId_);
  setScale(kScale).setPosition(kEntrance + Vec2{screen().width, 0});
  walk(2, Side::left);
  walkSound(2);
  line(
      delay(getWalkOneTime()), [this] { allowDrag(); }, delay(getWalkOneTime()), [this] { waitForChild(); });
}

void Eater::allowDrag() {
  add<Drag>(Drag::Definition{
      .area = kOpaquePixels,
      .bounds = Rect{0, 0, screen().width, screen().height - kHeadroom},
      .home = kWaitingSpot + Vec2{screen().width, 0},
      .onTake =
          [this](Drag&) {
            layer_.guide().stopStandby();
            play("gd_td_kz");
          },
      .onDrop = [this](Drag& drag) { collise(drag); },
      .onHome = [this](Drag&) { waitForChild(); },
  });
}

void Eater::waitForChild() {
  play("gd_chi_sghx");
  layer_.guide().standby();
}

void Eater::wave() {
  play("gd_zs", [this] { waitForChild(); });
  line(delay(0.4), effect(fx::greet));
}

void Eater::collise(Drag& drag) {
  const std::optional<int> no = layer_.seats().take(position());
  if (!no) return;
  no_ = *no;
  drag.settle();
  play("gd_td_ld");
  line(sitDown(screen().at(bench().seat)), playing("gd_chi_sghx"), [this] { layer_.onSeated(); });
}

void Eater::openMouth() { playInTurn({"gd_chi2_a2", "gd_chi2_dj"}); }

void Eater::thinkBox() {
  openMouth();
  nowFruitId_ = layer_.drawWish();
  thinkBox_ = add<WishBubble>(WishBubble::Definition{
      .image = "jelly/jellyfeed/box.png",
      .position = kBubble,
      .wish = fruitImage(nowFruitId_),
      .wishAt = kWishInBubble,
      .wishScale = kWishScales[nowFruitId_ - 1],
      .onShown =
          [this] {
            mood_ = Mood::wishing;
            layer_.guide().standby();
          },
  });
}

void Eater::refuse(Node& fruit) {
  if (mood_ != Mood::wishing) return;
  mood_ = Mood::refusing;
  errorFruit_ = fruit;
  play("gd_yt");
  playEffect(fx::refuse);
}

void Eater::movementHandler(MoveEvent event, const std::string& move) {
  if (event != MoveEvent::loopComplete || move != "gd_yt") return;
  if (errorFruit_ && distance(errorFruit_->position(), position()) < kMouthReach) return;
  mood_ = Mood::wishing;
  openMouth();
  playEffect(fx::openMouth);
}

void Eater::eat() {
  mood_ = Mood::busy;
  thinkBox_->dismiss();
  play("gd_chi_cx2", [this] {
    playEffect(fx::chew);
    play("gd_chi_jiao0", [this] { swallow(); });
  });
}

void Eater::swallow() {
  play("gd_chi_yan", [this] { eatShow(); });
  line(delay(0.6), effect(fx::swallow));
}

void Eater::eatShow() {
  meal_[eatNum_++] = nowFruitId_;
  run(tween(0.6, [this, slot = eatNum_, kind = nowFruitId_](Node&, double progress) {
    showFruit(slot, kind, progress * kFruitOpacity);
  }));
  if (eatNum_ == std::ssize(meal_)) return burp();
  playEffect(fx::openMouth);
  thinkBox();
}

void Eater::burp() {
  layer_.noteMeal(colorId_, meal_);
  line(
      playing("gd_chi_sghx"), delay(1.0), [this] { play("gd_dage", [this] { turnToLeave(); }); }, delay(1.35),
      effect(fx::burp));
}

void Eater::turnToLeave() {
  turnTo(bench().exit);
  playEffect(fx::turn);
  play("gd_tz", [this] { jumpDown(); });
}

void Eater::jumpDown() {
  const Vec2 jump = towards(bench().exit, kJumpDownAside) - Vec2{0, kJumpDownDrop};
  line(playing("gd_tiao_kz"), jumpBy(0.5, jump, 100), effect(fx::footstep), [this] { walkOut(); });
}

void Eater::walkOut() {
  downParticle();
  walkOff(bench().walkCycles, bench().exit);
  walkSound(bench().walkCycles);
  plan(bench().walkCycles * getWalkOneTime() / 2, [this] { layer_.countGone(); });
}

}  // namespace nibbleton::jelly
