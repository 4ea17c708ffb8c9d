/*
 * Runs the opening as a chain of timed steps: onRender builds the square and fills parts_,
 * enterAfterAction lines up three spoken sentences, and allHappy starts the dances and then enters
 * select. The later steps find their characters through parts_.
 */
#include "nibbleton/frame/intro/intro_layer.h"

#include "names/intro.h"
#include "nibbleton/frame/title.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::intro {
namespace {

/// The pizza's; the talk follows its arrival.
constexpr Seconds kWalkInTime = 1.6;
constexpr Seconds kDanceTime = 1.5;

}  // namespace

void IntroLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(intro::pictures::bg);
  addClouds(*this);
  add<Title>();
  for (const Food food : kWalkers) {
    if (const auto enter = cast::castingOf(food).intro) parts_[food] = enter(*this);
  }
  playEffect(fx::enterLaughing);
  plan(kWalkInTime, [this] { enterAfterAction(); });
}

void IntroLayer::enterAfterAction() {
  line(delay(0.2), speak(Food::hamburg, voice::intro[1]), speak(Food::pizza, voice::intro[2]),
       speak(Food::hamburg, voice::intro[3]), [this] { allHappy(); });
}

Action IntroLayer::speak(Food speaker, Voice words) {
  // The delay lasts as long as the words, which keeps the rest move, and with it the next speaker,
  // from starting before they end.
  return sequence(cue(speaker, &cast::IntroPart::talk), say(words), delay(soundDuration(words)),
                  cue(speaker, &cast::IntroPart::rest));
}

Action IntroLayer::cue(Food food, std::string cast::IntroPart::*move) {
  return fn([this, food, move] {
    // parts_ is looked up when the step runs, and a food without an intro part yields an empty
    // list, so its cue moves nobody.
    for (const cast::IntroPart& part : parts_[food]) part.character->play(part.*move);
  });
}

void IntroLayer::allHappy() {
  playEffect(fx::happyCheer);
  for (const auto& [food, parts] : parts_) {
    for (const cast::IntroPart& part : parts) {
      part.character->play(part.dance, {.loop = part.loopsDance ? std::optional(true) : std::nullopt});
    }
  }
  addParticles(*this, "particle/townconfetti.plist", screen().at({480, 200}), 20);
  plan(kDanceTime, [this] { game().enterSelect(); });
}

}  // namespace nibbleton::intro
