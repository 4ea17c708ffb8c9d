/*
 * Drops the fridge onto its spot, waits for a leftward swipe and then swings the door open frame
 * by frame. Touches and the hint guide start only after the landing squash, so a swipe cannot open
 * the door in mid-air. Opening releases the touch binding first, and the owner's callback follows
 * the last door frame.
 */
#include "nibbleton/chains/icecream/icecreamopen/refrigerator.h"

#include "names/icecream.h"
#include "sounds/icecream.h"

namespace nibbleton::icecream {
namespace {

constexpr Vec2 kRest{480, 60}, kDrop{0, -720}, kShadow{480, 105};
/// The door's left edge, from shut to wide open.
constexpr std::array<Vec2, 4> kLidFrames{{{-7, 170}, {-5.6, 133.3}, {-184, 126.3}, {-298.2, 170}}};
constexpr Seconds kLidFrameTime = 5.0 / 60;
constexpr int kShadowZ = 1, kLidZ = 100;
constexpr double kSwipeBegun = 10, kSwipeOpens = 20;

Action landing(Squeeze flat, Seconds rise, Seconds stretch) {
  return squash({flat, {{1, 1}, rise}, {{0.9, 1.1}, stretch}, {{1, 1}, 0.3, Ease::bounceOut}});
}

}  // namespace

void Refrigerator::onRender() {
  Prop::onRender();
  // Starts 720 above the rest position, so that the later move by kDrop ends exactly there.
  setAnchor({0.5, 0}).setPosition(screen().at(kRest) - kDrop);
  lid_ = addAt<Sprite>(kLidZ).setAnchor({0, 0.5});
  showLid(1);
}

void Refrigerator::onEnterTransitionFinish() {
  line(
      eased(Ease::elasticIn, moveBy(1, kDrop), 0.8), [this] { loadShadow(); }, effect(fx::land),
      landing({{1.2, 0.8}, 0.2}, 0.08, 0.12),
      [this] {
        bindTouch();
        guide_.standby();
      });
}

void Refrigerator::loadShadow() {
  auto& shadow = parent()->addAt<Sprite>(kShadowZ, pictures::open_shadow);
  shadow.setPosition(screen().at(kShadow)).run(landing({{1.3, 0.9}, 0.2}, 0.09, 0.13));
}

Follow Refrigerator::onTouchMoved(const Touch& touch) {
  // Travel to the left is negative, hence the sign change: 15 to the left only stops the guide, 25
  // also opens the door.
  const double leftward = -touch.travel().x;
  if (leftward > kSwipeBegun) guide_.stopStandby();
  if (leftward <= kSwipeOpens) return Follow::keep;
  openLid();
  return Follow::stop;
}

void Refrigerator::openLid() {
  unbindTouch();
  playEffect(fx::fridgeDoor);
  const auto swing = [this](int frame) {
    return sequence(delay(kLidFrameTime), [this, frame] { showLid(frame); });
  };
  line(swing(2), swing(3), swing(4), onOpen_, [this] {
    for (const char* cold : {"particle/lengqi.plist", "particle/bingxiang.plist"}) {
      addParticles(*this, cold, middle()).setScale(0.8);
    }
  });
}

void Refrigerator::showLid(int frame) {
  // Frames count from 1 but the table from 0, so frame 4 takes kLidFrames[3].
  lid_->setImage(fmt::format("icecream/open/refrigerator/{}.png", frame)).setPosition(kLidFrames[frame - 1]);
}

}  // namespace nibbleton::icecream
