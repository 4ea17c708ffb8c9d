#include "nibbleton/frame/intro/intro_layer.h"

#include "nibbleton/frame/title.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::intro {

void IntroLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>("intro/bg.png");
  addClouds(*this);
  add<Title>();
  playEffect(fx::enterLaughing);
  plan(1.6, [this] { enterAfterAction(); });
}

void IntroLayer::enterAfterAction() {
  const auto speak = [this](int number) {
    return sequence(say(voice::intro[number]), delay(soundDuration(voice::intro[number])));
  };
  line(delay(0.2), speak(1), speak(2), speak(3), [this] { allHappy(); });
}

void IntroLayer::allHappy() {
  playEffect(fx::happyCheer);
  addParticles(*this, "particle/townconfetti.plist", screen().at({480, 200}), 20);
  plan(1.5, [this] { game().enterSelect(); });
}

}  // namespace nibbleton::intro
