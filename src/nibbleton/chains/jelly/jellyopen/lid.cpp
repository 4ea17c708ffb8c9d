/*
 * Runs one cup from its fall onto the table to the moment its jelly leaps out. restFrame_ holds
 * how far the foil has come loose between touches: a pull lifts it further only while the finger
 * is down, whereas a release loosens it for good. Either way can reach the open frame and call
 * open(), which ends the touches, throws the foil off and hands over to the jelly.
 */
#include "nibbleton/chains/jelly/jellyopen/lid.h"

#include "names/jelly.h"
#include "nibbleton/chains/jelly/jellyopen/hopper.h"
#include "nibbleton/chains/jelly/jellyopen/open_layer.h"
#include "sounds/jelly.h"

namespace nibbleton::jelly {
namespace {

constexpr auto kFrames = "jelly/jellyopen/lid/lid";
constexpr int kPeekFrame = 4, kOpenFrame = 7;
// From rest frame 1 a touch shows frame 2, and a pull of 50 adds five more: 1 + 1 + 5 = 7, which
// opens the cup. After one tap a pull of 30 is enough.
constexpr double kPullPerFrame = 10;
// Taps alone take the rest frame from 1 to 3, 5 and 7, so the third one opens the cup.
constexpr int kFramesPerTap = 2;

constexpr double kDropHeight = 800;
constexpr Vec2 kShadeOffset{0, -58};
constexpr Vec2 kFoilOffset{-8, 80};
// The frames leave room for the lifted foil; the cups of two rows must not take each other's touches.
constexpr HitArea kCupArea{.rectFactor = {0.95, 0.65}};

}  // namespace

Lid::Lid(OpenLayer& layer, Hopper& jelly, int id, Vec2 landingPoint)
    : layer_(layer), jelly_(jelly), id_(id), landingPoint_(landingPoint) {}

void Lid::onRender() {
  Prop::onRender();
  showFrame(restFrame_);
  setPosition(landingPoint_ + Vec2{0, kDropHeight});
  // The shade belongs to the layer and not to the cup, so it stays on the table while the cup
  // falls towards it.
  shade_ =
      layer_.add<Sprite>(pictures::jellyopen_shade).setPosition(landingPoint_ + kShadeOffset).setOpacity(0);
}

bool Lid::isOpen() const { return restFrame_ >= kOpenFrame; }

void Lid::showFrame(int frame) { setImage(fmt::format("{}{}.png", kFrames, frame)); }

void Lid::drop(Seconds wait) {
  const Action settle = sequence(scaleTo(0.15, {1.1, 0.9}), scaleTo(0.15, {0.9, 1.1}), scaleTo(0.15, 1));
  line(
      delay(wait), scaleTo(0.15, {0.9, 1.1}), moveBy(0.3, {0, -kDropHeight}), effect(fx::land),
      [this, settle] { shade_->run(together(fadeIn(0.2), settle)); }, settle,
      [this] { bindTouch(kCupArea); });
}

void Lid::peek() {
  // After two taps the rest frame is 5, already past the peek frame; the range then runs from 5 to
  // 6, so the foil still lifts.
  const Action lift = imageRange(kFrames, restFrame_, std::max(kPeekFrame, restFrame_ + 1), 1.0 / 30);
  peek_ = line(lift, delay(0.2), lift.reverse());
}

Claim Lid::onTouchBegan(const Touch&) {
  layer_.guide().stopStandby();
  // A peek still running would go on setting frames over the ones that the finger asks for.
  peek_.stop();
  playEffect(fx::tap);
  showFrame(restFrame_ + 1);
  return Claim::swallow;
}

Follow Lid::onTouchMoved(const Touch& touch) {
  // The frame is worked out anew from the travel at each move, so the foil sinks again when the
  // finger goes back. A downward pull counts as none.
  const int frame = restFrame_ + 1 + std::max(0, int(touch.travel().y / kPullPerFrame));
  showFrame(std::min(frame, kOpenFrame));
  if (frame >= kOpenFrame) open();
  return Follow::keep;
}

void Lid::onTouchEnded(const Touch&) {
  restFrame_ += kFramesPerTap;
  if (restFrame_ >= kOpenFrame) return open();
  showFrame(restFrame_);
  layer_.guide().standby();
}

void Lid::open() {
  // isOpen() is true from here on, before the animation ends, so the layer's next hint passes this
  // cup over.
  restFrame_ = kOpenFrame;
  unbindTouch();
  peek_.stop();
  showFrame(kOpenFrame);
  playEffect(fx::lidOpen);
  throwFoil();
  line(
      scaleTo(0.15, {1.12, 0.85}),
      [this] {
        setImage(pictures::jellyopen_empty);
        jelly_->leapFrom(position());
      },
      eased(Ease::elasticOut, scaleTo(0.7, 1)));
}

void Lid::throwFoil() {
  // Put on the layer, the foil keeps its own flight and does not take part in the cup's squash.
  // Its fade ends with the flight: 0.35 + 0.25 = 0.6 s.
  layer_.addAt<Sprite>(z(), pictures::jellyopen_foil)
      .setPosition(position() + kFoilOffset)
      .setRotation(-25)
      .line(together(eased(Ease::sineOut, moveBy(0.6, {-60, 240})), rotateBy(0.6, -200),
                     sequence(delay(0.35), fadeOut(0.25))),
            removeSelf());
}

}  // namespace nibbleton::jelly
