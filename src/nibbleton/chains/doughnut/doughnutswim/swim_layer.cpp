/*
 * Sets out four pools and hangs one doughnut at a time, numbered one above the count already
 * dipped. The note methods carry it on: a dip stores the colour, surfacing makes the doughnut
 * eligible for the idle greeting and hangs the next, and leaving takes it off that list. Once
 * countGone() has counted four, the scene changes and takes the stored colours along.
 */
#include "nibbleton/chains/doughnut/doughnutswim/swim_layer.h"

#include "names/doughnut.h"
#include "nibbleton/chains/doughnut/doughnutswim/diver.h"
#include "nibbleton/chains/doughnut/doughnutswim/pool.h"
#include "sounds/doughnut.h"

namespace nibbleton::doughnut {
namespace {

constexpr std::array kPools{
    Pool::Definition{1, {122, 132}, {119, 198}, "particle/hongshui.plist", {255, 100, 129}},
    Pool::Definition{2, {361, 102}, {360, 166}, "particle/huangshui.plist", {255, 187, 18}},
    Pool::Definition{3, {605, 127}, {603, 190}, "particle/lanshui.plist", {66, 200, 204}},
    Pool::Definition{4, {837, 99}, {837, 164}, "particle/zongshui.plist", {159, 92, 67}},
};
// Under half the gap between the closest two centres in kPools (about 234), so two pools' reaches
// do not overlap.
constexpr double kDiveReach = 110;
constexpr int kDoughnuts = 4;
constexpr Vec2 kFingerAt{505.0, 309.6};

}  // namespace

void SwimLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::swim_bg);
  for (const Pool::Definition& pool : kPools) pools_.emplace_back(addAt<Pool>(Pool::kZ, pool));
  loadDoughnut();
}

void SwimLayer::loadDoughnut() { addAt<Diver>(Diver::kZ, *this, dippedNum_ + 1); }

void SwimLayer::introduce() {
  if (std::exchange(introduced_, true)) return;
  playVoice(voice::readyToDive);
  finger_ = GuideFinger::show(
      *this, Swipe{.from = screen().at(kFingerAt), .by = {120, -180}, .hold = 0.5, .z = 255});
}

Pool* SwimLayer::freePoolAt(Vec2 point) const {
  for (const Ref<Pool>& pool : pools_) {
    if (!pool->isTaken() && distance(point, pool->position()) < kDiveReach) return pool.get();
  }
  return nullptr;
}

void SwimLayer::noteDipped(int colorId) {
  // The count before this dip is the index: the first colour goes to 0, the fourth to 3.
  doughnutsInfo_.colorIds.at(dippedNum_) = colorId;
  if (++dippedNum_ == kDoughnuts) playVoice(voice::allCoated);
}

void SwimLayer::noteSurfaced(Diver& doughnut) {
  doughnutsInThePond_.emplace_back(doughnut);
  openGuideTimer();
  // Relies on noteDipped() having counted this doughnut already; after the fourth, 4 < 4 fails and
  // no fifth is hung.
  if (dippedNum_ < kDoughnuts) loadDoughnut();
}

void SwimLayer::noteLeaving(Diver& doughnut) {
  pondGuide_.stopStandby();
  Tools::removeTableValue(doughnutsInThePond_, doughnut);
}

void SwimLayer::openGuideTimer() {
  if (!doughnutsInThePond_.empty()) pondGuide_.standby();
}

void SwimLayer::randomOneSayHello() {
  // If the pick yields nothing, lastDoughnut_ becomes null, which also lifts the exclusion for the
  // next prompt.
  lastDoughnut_ =
      Tools::getItemForTableExcept(random(), doughnutsInThePond_, {lastDoughnut_}).value_or(nullptr);
  if (lastDoughnut_) lastDoughnut_->sayHello();
}

void SwimLayer::countGone() {
  gone_.count(kDoughnuts, [this] { Tools::whiteEnterScene(after<"doughnutswim">, *this, doughnutsInfo_); });
}

}  // namespace nibbleton::doughnut
