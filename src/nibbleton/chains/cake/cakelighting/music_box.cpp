/*
 * Turns movement of a finger on the handle into playing time. Each move goes through crank(),
 * which starts the song, the notes, the dance and the cake's wish, or keeps them going; a lifted
 * or resting finger halts them through stopPlaying(). `timer_` is the one sign of whether the box
 * is playing, and `wishDuration_` grows only while it runs. Once that sum reaches the length of
 * the song, finish() lets go of the handle, reports back and slides the box out.
 */
#include "nibbleton/chains/cake/cakelighting/music_box.h"

#include "names/cake.h"
#include "nibbleton/chains/cake/cakelighting/birthday_cake.h"
#include "sounds/cake.h"

namespace nibbleton::cake {
namespace {

constexpr auto kBody = pictures::insert_musicbox_1;
constexpr Vec2 kRest{740, 260};
constexpr Vec2 kShade{131.8, -7.8}, kPivot{132.1, 45.4}, kNotes{-28, 300};
constexpr Vec2 kArrowOnHandle{204.7, 117.4};
constexpr HitArea kHandleArea{.rectFactor = {1.2, 1.5}};

/// More than a tick, so the wish is done at five sixths of the song's file, where the tune itself ends.
constexpr Seconds kWishPerTick = 0.02;
/// A finger that rests for this long has stopped cranking.
constexpr Seconds kLongestRest = 10 * kTick;

}  // namespace

MusicBox::MusicBox(const Screen& screen, BirthdayCake& cake, Callback onDone)
    : SlidingTray({.image = kBody,
                   .rest = screen.at(kRest),
                   .away = {320, 0},
                   .in = {.time = 0.8},
                   .out = {.time = 0.8, .curve = Ease::elasticIn, .soundAt = std::nullopt},
                   .onArrive = [this] { arrive(); }}),
      cake_(cake),
      onDone_(std::move(onDone)) {}

void MusicBox::onRender() {
  SlidingTray::onRender();
  setOpacity(0);  // The body dances on its own, while the handle keeps its shape.
  addAt<Sprite>(-1, pictures::insert_musicbox_shade).setAnchor({0.5, 0}).setPosition(kShade);
  // Anchored at the middle of its foot, so that the wobble stretches it from the ground up.
  body_ = add<Sprite>(kBody).setAnchor({0.5, 0}).setPosition({middle().x, 0});
  loadHandle();
  recordFirstTime(flag::musicBoxFirst);
}

void MusicBox::onDestructor() {
  happySong_.stop();
  SlidingTray::onDestructor();
}

void MusicBox::loadHandle() {
  handle_ =
      add<Sprite>(pictures::insert_musicbox_2).setAnchor({0.07, 0.44}).setPosition(kPivot).setScale(0.8);
  Tools::setNodeName(*handle_, "musicBoxHandle");
  arrow_ = handle_->add<Sprite>(pictures::insert_arrow).setAnchor({0.5, 0}).setPosition(kArrowOnHandle);
  arrow_->setRotation(-165).setVisible(false);
  handle_->bindTouch({.began =
                          [this](const Touch&) {
                            closeGuide();
                            return Claim::swallow;
                          },
                      .moved =
                          [this](const Touch& touch) {
                            crank(touch);
                            return Follow::keep;
                          },
                      .ended =
                          [this](const Touch&) {
                            stopPlaying();
                            guide_.standby();
                          }},
                     kHandleArea);
}

void MusicBox::arrive() {
  playVoice(voice::needsMusic);
  // The handle can be grabbed while the box still slides in; then the guide starts when that
  // finger lifts.
  if (!handle_->isHeld()) guide_.standby();
}

void MusicBox::swingHandle() {
  const auto showArrow = [this](bool shown) {
    return fn([this, shown] {
      // crank() removes the arrow for good at the first turn, but later prompts still swing the
      // handle.
      if (arrow_) arrow_->setVisible(shown);
    });
  };
  guide_.pulse(*handle_, {.factor = 1.1});
  // The turns add up to nothing (-20 + 40 - 20), so the handle ends where it began.
  swing_ = handle_->line(
      delay(0.4), [this] { swingSound_.restart(fx::boxSways); }, rotateBy(0.5, -20), showArrow(true),
      rotateBy(1, 40), showArrow(false), rotateBy(0.5, -20));
}

// The swing has to stop with the guide, or it would turn the handle against the finger.
void MusicBox::closeGuide() {
  guide_.stopStandby();
  swing_.stop();
  swingSound_.stop();
}

void MusicBox::crank(const Touch& touch) {
  arrow_.remove();
  const Vec2 pivot = handle_->worldPosition();
  // Adds only the change of angle around the pivot, so the handle does not leap to the finger:
  // from 90 to 80 degrees turns it by +10. Both directions count as cranking.
  handle_->setRotation(handle_->rotation() + (touch.previous - pivot).angle() -
                       (touch.position - pivot).angle());
  // Checked only on a move, so the end always comes under a turning finger. At 0.02 a tick, a file
  // of 30 s takes 1500 ticks.
  if (wishDuration_ >= soundDuration(fx::birthdaySong)) return finish();
  startPlaying();
  watchdog_.stop();
  // Each move puts the deadline off; ten ticks without one halt the song.
  watchdog_ = plan(kLongestRest, [this] { stopPlaying(); });
}

void MusicBox::startPlaying() {
  // Called on every move, so a box that already plays must not get a second timer or more notes.
  if (timer_.running()) return;
  timer_ = everyFrame([this] { wishDuration_ += kWishPerTick; });
  cake_->makeAWish();
  notes_ = addParticles(*this, "particle/music.plist", kNotes);
  body_->cycle(wobble(0.05, 0.25));
  happySong_.start(fx::birthdaySong);
  happySong_.resume();
  crankSound_.start(fx::crank);
}

void MusicBox::stopPlaying() {
  // The lifted finger, the watchdog and finish() may all get here, even before the first start,
  // when there are no notes yet.
  if (!timer_.running()) return;
  timer_.stop();
  cake_->stopWishing();
  notes_->stop();
  body_->stopAllActions();
  body_->setScale(1);
  // Paused rather than stopped, because the next crank goes on from here, as `wishDuration_` does.
  happySong_.pause();
  crankSound_.stop();
}

void MusicBox::finish() {
  handle_->unbindTouch();
  stopPlaying();
  recordFirstTime(flag::musicBoxFirstOut);
  playEffect(fx::slideOut);
  // These 0.1 s and the slide of 0.8 s make up kExitTime.
  plan(0.1, [this] { out(); });
  onDone_();
}

}  // namespace nibbleton::cake
