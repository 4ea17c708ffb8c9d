/*
 * Runs the drying step in two batches with one dryer for both. The noodles drive it through two
 * counts: the third dry one sends the dryer home, and the third to leave brings in the second
 * batch. The fifth dry one sends the dryer off for good, and the fifth to leave changes the scene.
 */
#include "nibbleton/chains/noodle/noodleblowdry/blowdry_layer.h"

#include "names/noodle.h"
#include "nibbleton/chains/noodle/noodleblowdry/hair_dryer.h"
#include "nibbleton/chains/noodle/noodleblowdry/wet_noodle.h"

namespace nibbleton::noodle {
namespace {

constexpr std::array kFirstPlaces{186.2, 427.8, 672.6};
constexpr std::array kSecondPlaces{325.4, 593.7};
constexpr double kFirstWay = 770, kSecondWay = 700;
constexpr int kFirstBatch = kFirstPlaces.size(), kNoodles = kFirstBatch + kSecondPlaces.size();

constexpr double kNoodleY = 250, kNoodleScale = 2;
constexpr Seconds kWalkInTime = 1.5;
constexpr int kNoodleZ = 2, kDryerZ = 10;

}  // namespace

void BlowdryLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::blowdry_bg);
  walkIn(kFirstPlaces, kFirstWay);
  noodles_.front()->walkSound();
  playVoice(voice::dripping);
  hairDryer_ = addAt<HairDryer>(kDryerZ, *this);
  plan(kWalkInTime, [this] { hairDryer_->enter(); });
}

void BlowdryLayer::walkIn(std::span<const double> places, double way) {
  // Drops only the handles of the last batch; those noodles remove themselves at the end of their
  // walk.
  noodles_.clear();
  for (const double x : places) {
    auto& noodle = addAt<WetNoodle>(kNoodleZ, *this);
    noodle.setPosition(screen().at({x, kNoodleY})).setScale(kNoodleScale);
    noodles_.emplace_back(noodle);
  }
  // They keep their distances, so the leader decides how far back they start.
  const Node& leader = *noodles_.back();
  // If the leader stands at 670 and is out of sight at -130, hidden is 800. That beats a way of
  // 770, so the whole batch starts 800 back.
  const double hidden = leader.x() - offScreen(leader, Side::left).x;
  for (const Ref<WetNoodle>& noodle : noodles_) noodle->walkIn(std::max(way, hidden), kWalkInTime);
  playEffect(nextLaugh());
}

void BlowdryLayer::countDry() {
  ++dryNum_;
  if (dryNum_ == kFirstBatch) hairDryer_->goBack();
  if (dryNum_ == kNoodles) hairDryer_->out();
}

void BlowdryLayer::countGone() {
  gone_.count(
      kNoodles, [this] { Tools::whiteEnterScene(after<"noodleblowdry">, *this); },
      [this] {
        if (gone_.gone() == kFirstBatch) walkIn(kSecondPlaces, kSecondWay);
      });
}

}  // namespace nibbleton::noodle
