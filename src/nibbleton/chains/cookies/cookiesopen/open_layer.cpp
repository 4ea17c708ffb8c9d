/*
 * Leads the scene from the falling box to the last cookie's exit. The box's landing calls
 * `cookiesShow`, which lets the box take touches; the opened box calls `cookiesTouch`, which lets
 * the cookies be tapped. From then on the cookies report back through `countTapped` and
 * `countGone`. `waiting_` holds those not yet tapped, and `guide_` and `waveEnd_` together decide
 * when one of them waves.
 */
#include "nibbleton/chains/cookies/cookiesopen/open_layer.h"

#include "names/cookies.h"
#include "nibbleton/chains/cookies/cookiesopen/box.h"
#include "nibbleton/chains/cookies/cookiesopen/lodger.h"
#include "sounds/cookies.h"

namespace nibbleton::cookies {

using namespace rig::bgn_guge;
namespace {

constexpr std::array kSlots{
    Slot{
        .no = 1, .stand = {188.9, 236.9}, .z = 2, .landing = {181.1, 117.1}, .exit = Side::left, .cycles = 2},
    Slot{
        .no = 2, .stand = {368.9, 236.9}, .z = 3, .landing = {361.1, 117.1}, .exit = Side::left, .cycles = 3},
    Slot{.no = 3,
         .stand = {548.9, 240.9},
         .z = 3,
         .landing = {541.1, 117.1},
         .exit = Side::right,
         .cycles = 3},
    Slot{.no = 4,
         .stand = {728.9, 240.9},
         .z = 2,
         .landing = {721.1, 117.1},
         .exit = Side::right,
         .cycles = 2},
};

constexpr Vec2 kTray{467.6, 250.6}, kShade{467.1, 156.4}, kBox{466.2, 253.1};
constexpr Vec2 kDrop{0, -720};
constexpr Seconds kDropTime = 0.2;
constexpr Vec2 kFingerStart{kBox.x - 340, 192};

}  // namespace

void OpenLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::cookiesopen_bg);
  loadBox();
  loadCookies();
}

void OpenLayer::loadCookies() {
  std::vector numbers{1, 2, 3, 4};
  random().shuffle(numbers);
  // Place, voice and way out stay with the slot while the cookies are shuffled over them: with {3,
  // 1, 4, 2}, slot 1 gets cookie 3.
  for (const Slot& slot : kSlots)
    waiting_.emplace_back(addAt<Lodger>(slot.z, *this, numbers[slot.no - 1], slot));
}

void OpenLayer::loadBox() {
  add<Sprite>(pictures::cookiesopen_shade)
      .setPosition(screen().at(kShade))
      .setOpacity(0)
      .line(delay(kDropTime),
            together(fadeIn(0.2),
                     squash({{{1.05, 0.95}, 0.08}, {{1, 1}, 0.08}, {{0.95, 1.05}, 0.07}, {{1, 1}, 0.07}})));
  // `kDrop` is negative, so subtracting it starts the tray 720 above its place, and moving by it
  // lands the tray exactly there, in step with the box.
  addAt<Sprite>(1, pictures::cookiesopen_box2)
      .setPosition(screen().at(kTray) - kDrop)
      .line(moveBy(kDropTime, kDrop), thump(0.05));
  box_ = addAt<Box>(5, *this, screen().at(kBox));
  box_->setPosition(screen().at(kBox) - kDrop)
      .line(moveBy(kDropTime, kDrop), effect(fx::land), say(voice::whatIsThis), thump(0.05), delay(0.3),
            [this] { cookiesShow(); });
}

void OpenLayer::cookiesShow() {
  // The cookies do not fall with the box, so they stay hidden until it has landed in front of
  // them.
  for (const Ref<Lodger>& cookie : waiting_) cookie->setVisible(true);
  box_->awaitChild(*waiting_.front());
}

void OpenLayer::cookiesTouch() {
  for (const Ref<Lodger>& cookie : waiting_) cookie->awaitTap();
  guide_.stopStandby();
  wave();
}

void OpenLayer::standbyAction() {
  if (box_->isOpen()) return wave();
  guide_.show(Swipe{.from = screen().at(kFingerStart), .by = {200, 0}, .hold = 0.5, .pause = 2});
}

void OpenLayer::wave() {
  if (waiting_.empty()) return;
  Lodger& cookie = *random().pick(waiting_);
  cookie.greet();
  // The guide waits for the end of the wave. The handle lets `countTapped` cancel that, and lets
  // `countGone` see that a wave is under way.
  waveEnd_ = plan(cookie.getBoneTime(moves::zhaoshou), [this] { guide_.standby(); });
}

void OpenLayer::countTapped(Lodger& cookie) {
  guide_.stopStandby();
  // Otherwise the planned end of the wave would start the guide while the tapped cookie is jumping
  // out. `countGone` starts it again.
  waveEnd_.stop();
  Tools::removeTableValue(waiting_, cookie);
}

void OpenLayer::countGone() {
  gone_.count(
      std::ssize(kSlots), [this] { Tools::whiteEnterScene(after<"cookiesopen">, *this); },
      [this] {
        // A wave still running starts the guide at its own end.
        if (!waveEnd_.running()) guide_.standby();
      });
}

}  // namespace nibbleton::cookies
