/*
 * Plays the toaster in rounds: a slice drawn at random peeks out, a press throws it into the air,
 * and the release draws the next until none is left. `nowBread_` is the gate between them: it is
 * empty from a press to the next draw, and presses in that time do nothing.
 */
#include "nibbleton/chains/bread/breadbake/bake_layer.h"

#include "names/bread.h"
#include "nibbleton/chains/bread/breadbake/toast.h"

namespace nibbleton::bread {
namespace {

constexpr Vec2 kToaster{633.6, 192.2}, kInToaster{625.9, 162.2};
constexpr Vec2 kSteam{180, 220};
constexpr HitArea kButton{.rectFactor = {0.35, 0.4}, .rectOffset = {0, -30}};
constexpr Vec2 kFinger{677.2, 99.9};
constexpr Seconds kPressTime = 0.2;

// One slice is made for each entry, so the length of this table sets the number of rounds.
constexpr std::array kFlights{
    Toast::Flight{.landing = {858.3, 124.3}, .z = 11, .side = Side::right},
    Toast::Flight{.landing = {130.2, 346.4}, .z = 6},
    Toast::Flight{.landing = {350.9, 356.6}, .z = 5, .spin = 360},
    Toast::Flight{.landing = {133.9, 180.5}, .z = 7},
    Toast::Flight{.landing = {362.3, 118.0}, .z = 8, .spin = 360},
};

}  // namespace

void BakeLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::bake_bg1);
  loadMachine();
  loadBread();
  guide_.standby();
}

void BakeLayer::loadMachine() {
  machine_ = Toaster(*this, screen().at(kToaster), 1);
  addParticles(machine_.front(), "particle/kaosmoke.plist", kSteam, 10000);
  Tools::setNodeName(machine_.front().bindPress([this] { press(); }, kButton), "machine");
}

void BakeLayer::loadBread() {
  for (const Toast::Flight& flight : kFlights) {
    bread_.emplace_back(addAt<Toast>(Toaster::kSliceZ, *this, flight));
    bread_.back()->setPosition(screen().at(kInToaster));
  }
  takeBread();
}

void BakeLayer::takeBread() {
  // The draw takes the slice out of `bread_`, which therefore holds just those still waiting.
  nowBread_ = Tools::drawFrom(random(), bread_);
  nowBread_->peek();
}

void BakeLayer::press() {
  if (!nowBread_) return;
  guide_.stopStandby();
  machine_.setPressed(true);
  playEffect(fx::press);
  // Of 5 slices one is already drawn at the first press, which leaves 4; later presses find fewer,
  // so the line is said once.
  if (bread_.size() == kFlights.size() - 1) line(delay(0.2), say(voice::slicesFly));
  playEffect(cries_.next(random()));
  // The gate closes before the slice jumps, so a quick second press cannot throw it again.
  std::exchange(nowBread_, {})->jumpOut();
  constexpr int kShakes = 10;
  // Each shake is two jolts of 0.2 / 10 / 2 = 0.01 s, so ten shakes fill the time until the
  // release. The moves cancel out and leave the machine where it was.
  constexpr Seconds kJolt = kPressTime / kShakes / 2;
  machine_.run(repeat(kShakes, sequence(moveBy(kJolt, {-4, 0}), moveBy(kJolt, {4, 0}))));
  plan(kPressTime, [this] { release(); });
}

void BakeLayer::release() {
  machine_.setPressed(false);
  // After the last slice `nowBread_` stays empty and the button is dead.
  if (!bread_.empty()) takeBread();
}

void BakeLayer::loadFingerGuide() {
  // Between a press and the next slice there is nothing to tap, so no finger is shown.
  if (nowBread_) guide_.show(Tap{.at = screen().at(kFinger)});
}

void BakeLayer::bakeIsEnd() {
  // The total comes from the table, so the count follows when a flight is added or removed.
  gone_.count(
      std::ssize(kFlights),
      [this] {
        guide_.stopStandby();
        Tools::whiteEnterScene(after<"breadbake">, *this);
      },
      [this] { guide_.standby(); });
}

}  // namespace nibbleton::bread
