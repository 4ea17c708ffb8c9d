/*
 * Runs the candle scene as a chain of callbacks: every prop gets the cake and a function that
 * starts the next beat when the prop reports that it is done. The chain starts once the transition
 * into the scene has finished and the cake has jumped in. `cake_` lives through all beats, while
 * the two romantic refs are filled only for the wish.
 */
#include "nibbleton/chains/cake/cakelighting/lighting_layer.h"

#include "names/cake.h"
#include "nibbleton/chains/cake/cakelighting/balloon.h"
#include "nibbleton/chains/cake/cakelighting/birthday_cake.h"
#include "nibbleton/chains/cake/cakelighting/cloud.h"
#include "nibbleton/chains/cake/cakelighting/fireworks.h"
#include "nibbleton/chains/cake/cakelighting/hand.h"
#include "nibbleton/chains/cake/cakelighting/music_box.h"
#include "nibbleton/chains/cake/cakelighting/wicks.h"

namespace nibbleton::cake {
namespace {

constexpr int kCakeZ = 10, kCloudZ = 10, kPropZ = 30, kFireworksZ = 100, kBalloonZ = 10000;
constexpr Seconds kNightFade = 1;
constexpr std::array<Vec2, 4> kBalloons{{{142, -100}, {345, -100}, {619, -100}, {820, -100}}};

}  // namespace

void LightingLayer::onRender() {
  StepLayer::onRender();
  Tools::setNodeName(add<Backdrop>(pictures::bg), "bg");
  cake_ = addAt<BirthdayCake>(kCakeZ);
  Tools::setNodeName(*cake_, "cake");
}

void LightingLayer::onEnterTransitionFinish() {
  cake_->jumpAndPrepare([this] { plantCandles(); });
}

void LightingLayer::plantCandles() {
  addAt<Hand>(kPropZ, *cake_, [this] { lightCandles(); });
}

void LightingLayer::lightCandles() {
  addAt<Wicks>(kPropZ, *cake_, [this] { makeAWish(); });
}

void LightingLayer::makeAWish() {
  // The evening waits until the cake has its own size back; the music box slides in without
  // waiting for either.
  cake_->scaleToOrigin([this] { loadRomanticBg(); });
  auto& box = addAt<MusicBox>(kPropZ, screen(), *cake_, [this] {
    // Evening went as it came, over a second; a cut to day was a flash.
    for (const Ref<Node>& night : {romanticBg_, romanticPt_}) {
      // Both refs are empty until loadRomanticBg() has run.
      if (night) night->run(fadeOut(kNightFade));
    }
    plan(kNightFade, [this] { romanticBg_.remove(); });
    // The box is gone after 0.9 s, so the cloud comes in over the last 0.1 s of the fading
    // evening.
    plan(MusicBox::kExitTime, [this] { blowCandlesOut(); });
  });
  Tools::setNodeName(box, "musicBox");
}

void LightingLayer::loadRomanticBg() {
  romanticBg_ = add<Backdrop>(pictures::insert_bg);
  romanticBg_->setOpacity(0).run(fadeIn(kNightFade));
  romanticPt_ = addParticles(*romanticBg_, "particle/supercool.plist", romanticBg_->middle());
  romanticPt_->setOpacity(0).run(fadeIn(kNightFade));
}

void LightingLayer::blowCandlesOut() {
  Tools::setNodeName(addAt<Cloud>(kCloudZ, *cake_, [this] { celebrate(); }), "cloud");
}

void LightingLayer::celebrate() {
  for (const Side side : {Side::left, Side::right}) addAt<Fireworks>(kFireworksZ, side);
  plan(Fireworks::kEntryTime, [this] { loadBalloon(); });
  cake_->jumpToHappy();
}

void LightingLayer::loadBalloon() {
  // One wait for each balloon, dealt out anew each time: one balloon starts at once and the last
  // after 1 s.
  std::array<Seconds, kBalloons.size()> waits{0.2, 0, 1, 0.6};
  random().shuffle(waits);
  for (const auto& [number, place] : numbered(kBalloons)) {
    // `number` counts from 1, so the balloons get the ids 2 to 5.
    plan(waits.at(number - 1),
         [this, id = number + 1, start = screen().at(place)] { addAt<Balloon>(kBalloonZ, id, start); });
  }
}

}  // namespace nibbleton::cake
