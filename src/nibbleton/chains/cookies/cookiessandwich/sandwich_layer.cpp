/*
 * Takes the two pairs of cookies through the step, each method starting the next through a delay
 * or callback. walkIn brings a pair in, afterAction turns it and loads the cream tools,
 * countCreamed waits for both cookies, and loadTops hands the pair to the bar of tops. When that
 * reports back, successAction celebrates and nextPart either loops to walkIn or goes on to the
 * finale. `toCome_` also tells which pass this is: it still holds a number during the first pair
 * and is empty during the second.
 */
#include "nibbleton/chains/cookies/cookiessandwich/sandwich_layer.h"

#include "names/cookies.h"
#include "nibbleton/chains/cookies/cookiessandwich/sandwich.h"
#include "nibbleton/chains/cookies/cookiessandwich/tops.h"
#include "sounds/cookies.h"

namespace nibbleton::cookies {

using namespace rig::bgn_guge;
namespace {

// Left and right.
constexpr std::array<Vec2, 2> kPlaces{{{238.4, 215.5}, {578.4, 215.5}}};
constexpr std::array<Vec2, 2> kHearts{{{228, 58}, {566, 58}}};
constexpr Seconds kStagger = 0.1;

constexpr Vec2 kPalette{852.3, 140.2};

}  // namespace

SandwichLayer::SandwichLayer()
    : DrawbaseLayer({.penImagePath = "cookies/cookiessandwich/1",
                     .inks = {{kWhite, "particle/baiya.plist"}},
                     .penAnchor = {0.5, 0.7},
                     .tip = {-45, -108},
                     .penMin = {10, 7},
                     .penMax = {874, 450},
                     .finish = {.pause = 0.8}}) {}

void SandwichLayer::onRender() {
  DrawbaseLayer::onRender();
  // A bakery of its own: the repair step's backdrop, which it used to share, is a clinic.
  addAt<Backdrop>(-1, pictures::bakery);
  walkIn();
}

void SandwichLayer::walkIn() {
  // The same layer serves both pairs. Without the reset the second count would start from 2 and
  // move on after one creamed cookie.
  finish_ = 0;
  // Takes 1 or 3 out of the list, so the pair is 1 and 2 or 3 and 4.
  const int left = Tools::drawFrom(random(), toCome_);
  for (const int slot : {0, 1}) {
    pair_[slot] = add<Sandwich>(*this, left + slot);
    pair_[slot]->walkIn(kStagger * slot, screen().at(kPlaces[slot]));
  }
  pair_[0]->walkSound(2);
  // The right cookie sets off kStagger after the left, so the wait is longer by as much.
  plan(2 * pair_[0]->getBoneTime(moves::zou) + kStagger, [this] { afterAction(); });
}

void SandwichLayer::afterAction() {
  for (const int slot : {0, 1}) pair_[slot]->turnAway(kStagger * slot, [this] { countCreamed(); });
  loadUI({.tray = {.image = pictures::cookiessandwich_ui1, .rest = screen().at(kPalette)},
          .penImage = "cookies/cookiessandwich/{}.png",
          .penName = "pen{}",
          .places = {{120.3, 122.3}},
          .showAt = 0.5,
          .readyAt = 1.4,
          .onReady = [this] {
            if (isFirstPair()) playVoice(voice::spreadCream);
          }});
}

void SandwichLayer::countCreamed() {
  if (++finish_ < std::ssize(pair_)) return;
  ui()->out();
  plan(1, [this] { loadTops(); });
}

void SandwichLayer::loadTops() {
  addAt<Tops>(20, Tops::Definition{.pair = pair_,
                                   .onShown =
                                       [this] {
                                         if (isFirstPair()) playVoice(voice::findTops);
                                       },
                                   .onClosed = [this] { successAction(); }});
}

void SandwichLayer::successAction() {
  for (const int slot : {0, 1}) {
    addParticles(*this, "particle/heart.plist", screen().at(kHearts[slot]), 1000);
    pair_[slot]->turnBack(kStagger * slot);
  }
  if (isFirstPair()) playVoice(voice::sandwiches);
  plan(pair_[0]->getBoneTime(moves::zhaoshou) + 0.4, [this] { nextPart(); });
}

void SandwichLayer::nextPart() {
  for (const Ref<Sandwich>& cookie : pair_) cookie->walkOff(3, Side::right, 400);
  const Seconds cycle = pair_[0]->getBoneTime(moves::zou);
  if (isFirstPair()) {
    // The new pair sets out while the old one is still leaving. walkIn overwrites `pair_`, so the
    // old cookies can't be reached through it after that.
    plan(cycle / 3, [this] { walkIn(); });
  } else {
    for (const Ref<Sandwich>& cookie : pair_) cookie->happySound();
    game().readyFinale(after<"cookiessandwich">);
    plan(1.5 * cycle, [this] { game().enterFinale(after<"cookiessandwich">, CookiesData{}); });
  }
}

}  // namespace nibbleton::cookies
