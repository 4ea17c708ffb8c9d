#include "nibbleton/frame/happyending/end_base.h"

#include <array>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "names/endlayer.h"
#include "nibbleton/frame/buttons.h"
#include "nibbleton/frame/cast/casting.h"
#include "nibbleton/frame/happyending/photo_button.h"
#include "nibbleton/frame/happyending/stage.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::happyending {
namespace {

constexpr Seconds kDanceTime = 3;
/// Enough to decode the full-screen pictures that follow, even in only the time the dance's frames leave
/// over; each would otherwise stall the frame that first shows it, the photo's border most of all. On two
/// processors, 0.3 s left the focus to be decoded in the frame that shows it in most finales. Earlier still,
/// they would only be held through more of the dance.
constexpr Seconds kDecodeAhead = 0.6;
constexpr Seconds kAutoPhotoWait = 2.5;
constexpr Seconds kStayWithoutTip = 2;

constexpr PictureName kShotMask = endlayer::pictures::shot_mask;
constexpr PictureName kShotFocus = endlayer::pictures::shot_focus;
constexpr PictureName kBorder = endlayer::pictures::border;
constexpr std::array kShownLater{kShotMask, kShotFocus, PhotoButton::kImage, kBorder};

constexpr Vec2 kPhotoCorner{170, 40};
constexpr Size kPhotoSize{624, 360};
/// The middle of the tilted window in the photo's frame.
constexpr Vec2 kWindow{512.5, 416.6};

}  // namespace

void EndBase::onRender() {
  StepLayer::onRender();
  buildStage(*this, record_.sceneId());
  loadRole();
  plan(kDanceTime - kDecodeAhead, [this] {
    const engine::TextureCache::ForLater later(engine().textures());
    for (PictureName picture : kShownLater) shownLater_.push_back(engine().textures().get(picture));
  });
  plan(kDanceTime, [this] { invitePhoto(); });
}

void EndBase::onEnterTransitionFinish() {
  sounds().sound.stopMusic();
  playLoop(fx::partyMusic);
  line(delay(0.5), say(voice::partyBegins));
}

void EndBase::loadRole() {
  const std::optional<Food> food = record_.sceneId();
  if (!food) return;
  game().data().sceneId = food;
  if (const auto lineUp = cast::castingOf(*food).lineUp) lineUp(*this, record_.data);
}

void EndBase::invitePhoto() {
  state_ = State::ready;
  bindTouch(kEverywhere);
  shotBtn_ = addAt<PhotoButton>(5000, [this] { flash(); }).setPosition({getButtonX_Right(screen()), 60});
  Tools::setNodeName(*shotBtn_, "shotBtn");
  focusPhoto();
  plan(kAutoPhotoWait, [this] { flash(); });
}

void EndBase::focusPhoto() {
  shotMask_ = addAt<Backdrop>(1000, kShotMask).setName("shotMask").setOpacity(125);
  shotFocus_ = addAt<Sprite>(9000000, kShotFocus).setPosition({screen().centre().x, 215});
  shotFocus_->setScale(2).line(scaleTo(1, 1), forever(sequence(scaleTo(1, 1.2), scaleTo(1, 1))));
}

Claim EndBase::onTouchBegan(const Touch& touch) {
  if (!shotBtn_->isTouchInside(touch.position)) flash();
  return Claim::swallow;
}

// The stage, the button and the timer all lead here; the first of them takes the photo.
void EndBase::flash() {
  if (state_ != State::ready) return;
  state_ = State::showing;
  unbindTouch();
  for (const Ref<Node>& aid : {shotBtn_, shotMask_, shotFocus_}) aid->removeFromParent();

  const Seconds stay = endSound();
  playEffect(fx::shutter);
  const Vec2 corner = screen().at(kPhotoCorner);
  Path photo = game().cameraPhotoPath() / "photo.png";
  const Rect area{corner.x, corner.y, kPhotoSize.width, kPhotoSize.height};
  // If it cannot be saved, the file that lies there is an earlier party's.
  if (!engine().renderer().shot({.nodes = {this}, .rect = area, .path = photo})) photo.clear();

  addAt<ColorLayer>(900, kWhite.withAlpha(250))
      .line(
          delay(4.0 / 60), [this, photo, stay] { showPhoto(photo, stay); }, fadeOut(0.3), removeSelf());
}

Seconds EndBase::endSound() {
  const std::optional<Food> food = record_.sceneId();
  if (!food) return kStayWithoutTip;
  const Voice tip = voice::tip[foodId(*food)];
  playVoice(tip);
  return soundDuration(tip);
}

void EndBase::showPhoto(const Path& photo, Seconds stay) {
  record(Event::photoShown);
  addAt<ColorLayer>(800, kBlack.withAlpha(200));
  Sprite& frame = addAt<Sprite>(8000, kBorder);
  shownLater_.clear();
  frame.setPosition(screen().centred({481, 230})).setScale(2).run(scaleTo(0.5, 0.6));
  frame.addAt<Sprite>(-1, photo.string())
      .setName("photo")
      .setPosition(kWindow)
      .setScale(1.255)
      .setRotation(10);
  playEffect(fx::photoZoom);
  loadNextBtn();
  autoNextScene_ = plan(stay, [this] {
    record(Event::finaleMovedOn);
    enterNextScene();
  });
}

void EndBase::loadNextBtn() {
  Node& button = addNextButton(*this, 10000, [this] { enterNextScene(); });
  button.cycle(delay(0.7), repeat(2, sequence(scaleTo(0.1, 1.3), scaleTo(0.1, 1))));
}

void EndBase::enterNextScene() {
  if (state_ == State::leaving) return;
  state_ = State::leaving;
  autoNextScene_.stop();
  if (const std::optional<Food> food = record_.sceneId()) {
    Tools::whiteEnterScene(chainEntry(nextFood(*food)), *this);
  } else {
    game().enterSelect();
  }
}

}  // namespace nibbleton::happyending
