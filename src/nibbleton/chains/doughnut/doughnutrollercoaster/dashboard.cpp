/*
 * Turns touches anywhere on the screen into a pressed state that the ride polls, and shows the
 * beads caught so far as the level of a jar. Pressing and releasing also change the button's
 * picture and pause or resume the idle guide. A caught bead counts only when its sparkle reaches
 * the jar.
 */
#include "nibbleton/chains/doughnut/doughnutrollercoaster/dashboard.h"

#include "names/doughnut.h"
#include "nibbleton/chains/doughnut/doughnutrollercoaster/course.h"
#include "sounds/doughnut.h"

namespace nibbleton::doughnut {
namespace {

constexpr auto kButtonUp = pictures::rollercoaster_ui_go, kButtonDown = pictures::rollercoaster_ui_go_down;
/// From the lower-right corner of the screen.
constexpr Vec2 kButtonAt{-100, 130};
constexpr Vec2 kFingerOffset{22, -58};
/// Long enough to reach full speed.
constexpr Seconds kShortestPress = 0.4;

constexpr Vec2 kJarAt{868, 460};
constexpr int kJarLevels = 11;

// Rounds up, so that the very first bead shows. Of 31 beads, 1 gives (11 + 30) / 31 = level 1, and
// all 31 give (341 + 30) / 31 = level 11.
std::string jarPicture(int beads) {
  const int all = std::ssize(kSugarPos);
  return fmt::format("doughnut/rollercoaster/ui/bottle/{}.png", (beads * kJarLevels + all - 1) / all);
}

}  // namespace

void Dashboard::onRender() {
  Group::onRender();
  jar_ = add<Sprite>(jarPicture(0)).setPosition(screen().centred(kJarAt));
  button_ = add<Sprite>(kButtonUp).setName("go").setPosition(Vec2{screen().width, 0} + kButtonAt);
  button_->bindTouch({.began =
                          [this](const Touch&) {
                            press();
                            return Claim::swallow;
                          },
                      .ended = [this](const Touch&) { release(); }},
                     kEverywhere);
  guide_.standby();
}

// A tap of a tenth of a second still counts as pressed for the full 0.4.
bool Dashboard::isPressed() const { return button_->isHeld() || shortestPress_.running(); }

void Dashboard::press() {
  guide_.stopStandby();
  button_->setImage(kButtonDown);
  shortestPress_.stop();
  shortestPress_ = run(delay(kShortestPress));
}

void Dashboard::release() {
  button_->setImage(kButtonUp);
  guide_.standby();
}

void Dashboard::showHowToDrive() {
  guide_.show(Ring{.at = button_->position(), .times = Ring::kEndless, .scale = 1.4, .z = -1});
  guide_.show(Tap{.at = button_->position() + kFingerOffset, .fade = 0.2, .pause = 0.6, .scale = 1});
}

void Dashboard::collectBeadFrom(Vec2 point) {
  playEffect(fx::catchBead);
  ParticleSystem& trail = addParticles(*this, "particle/follow.plist", point);
  trail.line(moveTo(0.3, jar_->position()), [this, &trail] {
    trail.stop();
    fillJar();
  });
}

void Dashboard::fillJar() {
  // Ends the squash of a bead that landed just before, so that two scalings do not run at once.
  jar_->setImage(jarPicture(++beadCount_)).stopAllActions();
  jar_->line(scaleTo(0.06, {1.2, 1.1}), eased(Ease::backOut, scaleTo(0.2, 1)));
}

void Dashboard::close() {
  guide_.stopStandby();
  // A tap just before the close would otherwise keep isPressed true until its time ran out.
  shortestPress_.stop();
  button_->unbindTouch();
  button_->run(eased(Ease::backIn, scaleTo(0.3, 0)));
}

}  // namespace nibbleton::doughnut
