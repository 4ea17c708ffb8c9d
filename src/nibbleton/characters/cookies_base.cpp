#include "nibbleton/characters/cookies_base.h"

#include <fmt/core.h>

#include <array>

#include "names/cookies.h"
#include "sounds/cookies.h"

namespace nibbleton {

using namespace cookies::rig::bg3_guge;
namespace {

constexpr std::array kFourthCookiesSkins{"ym", "zm", "yy", "zy", "zui", "zsh", "ysh", "qst", "jx", "hst"};
constexpr std::array kLaughs{cookies::fx::laughOne, cookies::fx::laughTwo, cookies::fx::laughThree,
                             cookies::fx::laughFour};

}  // namespace

CookiesBase::CookiesBase(Def def)
    : FoodCharacter({.file = fmt::format("bone/cookies/bg{}_guge", std::min(def.no, 3))}, Side::left),
      def_(std::move(def)) {}

void CookiesBase::onRender() {
  FoodCharacter::onRender();
  animalPlay(def_.state);
  sandwichSwitch(def_.filled);
  if (no() != 4) return;
  for (const char* part : kFourthCookiesSkins) bone(prefixed(part)).setSkin(fmt::format("bg4_{}", part));
}

void CookiesBase::movementHandler(MoveEvent event, const std::string& move) {
  if (event != MoveEvent::complete) return;
  if (move == moves::twy1) animalPlay(random().between(1, 2) == 1 ? "tw1" : "tw2");
  if (move == prefixed("zhaoshou")) animalPlay("huxi");
}

std::string CookiesBase::prefixed(std::string_view state) const {
  return fmt::format("bg{}_{}", id(), state);
}

void CookiesBase::animalPlay(std::string_view state, Callback then, PlayOptions options) {
  play(prefixed(state), std::move(then), options);
}

void CookiesBase::sandwichSwitch(bool filled) {
  for (const char* part : {"hst", "jx"}) bone(prefixed(part)).setVisible(filled);
}

void CookiesBase::debris(bool whole) {
  for (const char* piece : {"suipian1", "suipian2", "suipian3"}) bone(prefixed(piece)).setVisible(whole);
}

void CookiesBase::walk(int cycles, Side side, double offset, std::string_view state) {
  turnTo(side);
  animalPlay(state);
  run(moveBy(cycles * getBoneTime(state), towards(side, cycles * offset)));
}

void CookiesBase::walkOff(int cycles, Side side, double offset, std::string_view state) {
  walk(std::max(cycles, stepsToLeave(side, offset)), side, offset, state);
}

void CookiesBase::enterFromLeft(Vec2 place, double distance, std::string_view state) {
  setPosition(place);
  setPosition(offScreen(*this, Side::left, place - Vec2{distance, 0}));
  walk(2, Side::right, (place.x - x()) / 2, state);
}

void CookiesBase::walkSound(int cycles) { run(footsteps(cookies::fx::footstep, {{0.2, 0.6, 0.2}}, cycles)); }

void CookiesBase::helloSound() { playEffect(cookies::fx::greeting[no()]); }

void CookiesBase::jumpSound() { playEffect(cookies::fx::jumpCry[no()]); }

void CookiesBase::happySound() { playEffect(anyOf(kLaughs.at(no() - 1))); }

void CookiesBase::sadSound() {
  if (isBrittle()) playEffect(cookies::fx::sad[no()]);
}

void CookiesBase::waSound() {
  if (isBrittle()) playEffect(cookies::fx::wail[no()]);
}

}  // namespace nibbleton
