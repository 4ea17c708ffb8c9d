/*
 * Takes five noodles through three parts: they dive into the pool one by one, are straightened
 * there, and leap out again. The noodles report each stage to the layer, whose counters start the
 * next part at five. While they dive, the climb of one brings in the next; in the two later parts
 * begin() makes them all ready for touch together. Alongside, a timer lets those in the water blow
 * bubbles, and the idle guide has one of them wave.
 */
#include "nibbleton/chains/noodle/noodlebath/bath_layer.h"

#include "names/noodle.h"
#include "names/pizza.h"
#include "nibbleton/chains/noodle/noodlebath/bather.h"

namespace nibbleton::noodle {
namespace {

// The first three fill up in any order. The last two lie in the way of a dive.
constexpr std::array kPlaces{
    BathPlace{.at = {181.7, 286.3},
              .turn = -10,
              .facing = Side::right,
              .depth = 13,
              .leap = {{134.2, 429.8}, {134.2, 429.8}, {90.0, 85.4}, 50},
              .exit = Side::left},
    BathPlace{.at = {295.0, 365.7},
              .turn = 0,
              .facing = Side::right,
              .depth = 11,
              .leap = {{223.8, 546.8}, {59.7, 539.6}, {59.8, 196.3}, 48},
              .exit = Side::left},
    BathPlace{.at = {472.2, 371.0},
              .turn = 0,
              .facing = Side::left,
              .depth = 11,
              .leap = {{589.4, 537.3}, {769.7, 516.2}, {762.0, 165.4}, 48},
              .exit = Side::right},
    BathPlace{.at = {582.4, 287.5},
              .turn = 10,
              .facing = Side::left,
              .depth = 13,
              .leap = {{606.4, 519.1}, {742.9, 518.9}, {744.2, 92.9}, 50},
              .exit = Side::right},
    BathPlace{.at = {411.1, 230.7},
              .turn = 0,
              .facing = Side::left,
              .depth = 15,
              .leap = {{359.6, 432.1}, {242.4, 409.2}, {206.2, 80.3}, 52},
              .exit = Side::left},
};
constexpr int kNoodles = kPlaces.size(), kShuffled = 3;

constexpr Vec2 kPool{387.7, 260.5}, kPoolShade{400, 92}, kPoolFront{378.3, 152.6};
constexpr Vec2 kLadder{682, 152}, kLadderShade{682, 72}, kSteam{357.1, 463.1};
constexpr Vec2 kPoolSlide{100, 0}, kLadderExit{500, 0};
constexpr double kLadderLean = -6;
constexpr Vec2 kLadderStretch{1.35, 0.94};
constexpr std::array<Vec2, 2> kLadderPuffs{{{700, 90}, {640, 180}}};
// A dry noodle at 31 is drawn over the pool's front and the ladder, both at 30.
constexpr int kFrontZ = 30, kDryZ = 31, kRingZ = 20, kSteamZ = 10000;

}  // namespace

void BathLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::bath_bg);
  loadPool();
  loadNoodle();
  walkIn();
}

void BathLayer::loadPool() {
  pool_ = add<Node>();
  const auto put = [this](PictureName image, Vec2 at, int z) -> Sprite& {
    return pool_->addAt<Sprite>(z, image).setPosition(screen().at(at));
  };
  ladderShade_ = put(pictures::bath_shade1, kLadderShade, -2);
  put(pictures::bath_shade, kPoolShade, -1);
  put(pictures::bath_1, kPool, 0);
  put(pictures::bath_3, kPoolFront, kFrontZ);
  ladder_ = put(pictures::bath_2, kLadder, kFrontZ);
  addParticles(*pool_, "particle/mtsmoke.plist", kSteam, kSteamZ);
}

void BathLayer::loadNoodle() {
  auto places = kPlaces;
  // Shuffles within the copy, so the first three noodles get the first three places in random
  // order, while the fourth and fifth keep theirs.
  std::span first(places.data(), kShuffled);
  random().shuffle(first);
  for (const auto& [no, place] : numbered(places)) {
    auto& noodle = pool_->addAt<Bather>(kDryZ, *this, place);
    Tools::setNodeName(noodle, "noodle{}", no);
    noodles_.emplace_back(noodle);
  }
}

void BathLayer::walkIn() {
  // Empty after the fifth noodle; tapped() relies on that to know that nobody is left to call up.
  nextNoodle_ = sentIn_ < noodles_.size() ? noodles_[sentIn_++] : Ref<Bather>();
  if (!nextNoodle_) return;
  // sentIn_ has already been raised, so 1 stands for the first noodle.
  if (sentIn_ == 1) {
    playVoice(voice::bathTime);
    nextNoodle_->walkUp();
  } else {
    playEffect(laughs_.next(random()));
    nextNoodle_->walkToLadder();
  }
}

void BathLayer::climbing(Bather& noodle) {
  onLadder_ = noodle;
  // The next noodle sets out 0.4 s after this one starts to climb, without waiting for its dive.
  plan(0.4, [this] { walkIn(); });
}

void BathLayer::tapped(Bather& noodle) {
  guide_.stopStandby();
  // Takes the waver out of waving_ as it sends it back to soaking, so a second tap does not do so
  // again.
  if (const auto waver = std::exchange(waving_, {})) waver->soak();
  std::erase(untapped_, Ref(noodle));
  if (part_ == Part::dive && nextNoodle_) nextNoodle_->callUp();
  // A noodle that leaps out must blow no more bubbles.
  if (part_ == Part::leapOut) std::erase(inWater_, Ref(noodle));
}

// Raised before use, so the first dive speaks entry 1.
void BathLayer::countDive() { playVoice(voice::count[++jumpInNum_]); }

void BathLayer::countSwimmer() {
  if (++swimNum_ == kNoodles) removeLadder();
}

void BathLayer::removeLadder() {
  const Vec2 away = offScreen(*ladder_, Side::right, ladder_->position() + kLadderExit);
  // It is gone in 0.4 s, so it leans back as if tugged, stretches as it zips off and leaves a puff behind.
  ladder_->line(together(eased(Ease::elasticIn, moveTo(0.4, away), 0.8),
                         sequence(rotateTo(0.25, kLadderLean), scaleTo(0.15, kLadderStretch))),
                removeSelf());
  // The puffs stay hidden for 0.3 s and show during the last 0.1 s of the ladder's exit.
  for (const Vec2 at : kLadderPuffs) {
    addAt<Sprite>(kSteamZ, pizza::pictures::open_smoke_1)
        .setPosition(screen().at(at))
        .setScale(0.7)
        .setVisible(false)
        .line(delay(0.3), show(), image("pizza/open/smoke/", 5, 5 * kTick), removeSelf());
  }
  ladderShade_->line(delay(0.1), fadeOut(0.3), removeSelf());
  // The noodles are children of the pool and slide with it. The next part waits for the end of the
  // slide, so they are not bound for touch while they move.
  pool_->line(eased(Ease::elasticOut, moveBy(0.7, kPoolSlide), 0.8), [this] {
    for (const Ref<Bather>& noodle : noodles_) noodle->leaveCoverInPool();
    begin(Part::straighten);
    guide_.standby();
  });
}

void BathLayer::begin(Part part) {
  part_ = part;
  // Refilled for each part, since tapped() takes out the noodles that have had their turn.
  untapped_ = noodles_;
  for (const Ref<Bather>& noodle : noodles_) noodle->bindTouch();
}

void BathLayer::countStraightened() {
  if (++straightenNum_ == kNoodles) begin(Part::leapOut);
  guide_.standby();
}

void BathLayer::countGone() {
  gone_.count(
      kNoodles, [this] { Tools::whiteEnterScene(after<"noodlebath">, *this); }, [this] { guide_.standby(); });
}

void BathLayer::standbyAction() {
  // In this part the guide points to the noodle on the ladder; the choice among several comes
  // later.
  if (part_ == Part::dive) return onLadder_->waveFromLadder();
  // Nobody new waves when each noodle has been tapped, or while the last one chosen is still
  // waving.
  if (untapped_.empty() || (waving_ && waving_->isWaving())) return;
  waving_ = random().pick(untapped_);
  waving_->waveFromWater();
  // The noodle's own position is relative to the pool, which has slid by 100, so the ring needs
  // the world position.
  guide_.show(Ring{.at = waving_->worldPosition(), .z = kRingZ});
}

void BathLayer::settled(Bather& noodle) {
  inWater_.emplace_back(noodle);
  // The first noodle to settle starts the timer, and the later ones join in.
  if (!bubbles_.running()) bubbles_ = every(2, [this] { breatheOut(); });
}

void BathLayer::breatheOut() {
  // A round starts with everyone in the water and draws them one by one, so nobody gets a second
  // turn before the round is over.
  if (dueBubbles_.empty()) dueBubbles_ = inWater_;
  if (dueBubbles_.empty()) return;
  const Ref<Bather> noodle = Tools::drawFrom(random(), dueBubbles_);
  // A noodle may have leapt out since the round was filled; its turn then passes without bubbles.
  if (std::ranges::count(inWater_, noodle) > 0) noodle->blowBubbles();
}

}  // namespace nibbleton::noodle
