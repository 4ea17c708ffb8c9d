/*
 * Runs the feeding step, first the seating and then the meal. Each seated jelly brings in the next
 * until no seat is free; then the fruits fall, the plate slides in, and its arrival starts the
 * wishes. The fruits left and the wishes left are separate lists: a wish is drawn when a jelly
 * asks, a fruit is struck off when it is eaten. The last fruit sends the plate away, and the last
 * jelly to leave enters the finale with the recorded meals.
 */
#include "nibbleton/chains/jelly/jellyfeed/feed_layer.h"

#include "names/jelly.h"
#include "nibbleton/chains/jelly/jellyfeed/benches.h"
#include "nibbleton/chains/jelly/jellyfeed/eater.h"
#include "nibbleton/chains/jelly/jellyfeed/fruit.h"
#include "sounds/jelly.h"

namespace nibbleton::jelly {
namespace {

// Two of each kind: the first six, then the second six.
constexpr std::array kFruits{
    Fruit::Place{.kind = 1, .position = {354.1, 115.0}, .rotation = 0, .z = 1},
    Fruit::Place{.kind = 2, .position = {406.8, 156.7}, .rotation = 0, .z = 2},
    Fruit::Place{.kind = 3, .position = {510.9, 168.3}, .rotation = 15, .z = 3},
    Fruit::Place{.kind = 4, .position = {349.1, 73.0}, .rotation = 0, .z = 4},
    Fruit::Place{.kind = 5, .position = {585.5, 152.9}, .rotation = 90, .z = 5},
    Fruit::Place{.kind = 6, .position = {480.0, 145.2}, .rotation = -15, .z = 6},
    Fruit::Place{.kind = 1, .position = {534.2, 99.6}, .rotation = 15, .z = 7},
    Fruit::Place{.kind = 2, .position = {613.5, 62.8}, .rotation = 0, .z = 9},
    Fruit::Place{.kind = 3, .position = {446.7, 53.5}, .rotation = -5, .z = 11},
    Fruit::Place{.kind = 4, .position = {634.0, 115.5}, .rotation = 10, .z = 8},
    Fruit::Place{.kind = 5, .position = {432.2, 100.7}, .rotation = 0, .z = 10},
    Fruit::Place{.kind = 6, .position = {517.5, 35.8}, .rotation = 5, .z = 12},
};

constexpr Vec2 kPlate{480, 77.8};
constexpr int kLeavingPlateZ = 6;
constexpr Vec2 kSeatingFinger{747.1, 136.7}, kSeatingStroke{-114, 179};

}  // namespace

void FeedLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::jellyfeed_bg);
  for (const auto& [no, bench] : numbered(kBenches)) {
    benches_.emplace_back(add<Sprite>(pictures::jellyfeed_bench).setPosition(screen().at(bench.position)));
    // Seat numbers start at 1, which Eater::bench relies on when it looks up its entry.
    seats_.add({no, screen().at(bench.seatArea)});
  }
  walkInNext();
  line(delay(0.5), say(voice::fourChairs));
}

void FeedLayer::walkInNext() {
  // The color is drawn from those left, so the four jellies all differ.
  arrive(jellies_, addAt<Eater>(1, *this, Tools::drawFrom(random(), colorsLeft_)));
}

void FeedLayer::onSeated() {
  // The jelly that has just sat down already holds its seat here, so the fourth one finds none
  // free and starts the meal.
  if (seats_.free().empty()) return plateIn();
  walkInNext();
}

void FeedLayer::plateIn() {
  // This fills wishesLeft_, which has to be done before the plate arrives and the jellies draw
  // their wishes.
  fruitDown();
  plate_ = add<SlidingTray>(SlidingTray::Definition{.image = pictures::plate,
                                                    .rest = screen().at(kPlate),
                                                    .away = {0, -300},
                                                    .out = {.curve = Ease::elasticIn, .rate = 0.7},
                                                    .onArrive = [this] { startMeal(); }});
}

void FeedLayer::fruitDown() {
  line(delay(0.5), effect(fx::fillPlate), delay(0.5), say(voice::timeToEat));
  for (const auto& [id, place] : numbered(kFruits)) {
    auto& fruit = add<Fruit>(*this, place);
    Tools::setNodeName(fruit, "fruit{}_{}", place.kind, id <= JellyData::kFruitKinds ? 1 : 2);
    // Each fruit starts 0.1 seconds after the one before, so the twelfth waits 1.1 seconds.
    fruit.fall(0.1 * (id - 1));
    fruits_.emplace_back(fruit);
    wishesLeft_.push_back(place.kind);
  }
}

void FeedLayer::startMeal() {
  playEffect(fx::openMouth);
  // The four mouths open at 0, 0.1, 0.2 and 0.3 seconds. Each callback keeps its own Ref, since
  // the loop variable is gone by the time it fires.
  for (const auto& [id, jelly] : numbered(jellies_))
    plan(0.1 * (id - 1), [jelly = jelly] { jelly->makeWish(); });
  plan(0.65, [this] { layerForMeal(); });
}

void FeedLayer::layerForMeal() {
  // Both lists are in bench order, so one index serves for the two.
  for (size_t i = 0; i < kBenches.size(); ++i) benches_[i]->setZ(kBenches[i].z);
  // The jellies are in order of arrival and may sit anywhere, so each asks for its own bench; that
  // is valid only because all are seated by now. On seat 1 a jelly gets 6, on seat 2 it gets 3.
  for (const Ref<Eater>& jelly : jellies_) jelly->setZ(jelly->bench().z + 1);
}

void FeedLayer::onFruitEaten(Fruit& fruit) {
  // Struck off before anything else, so that no hint points at an eaten fruit and the check for
  // the last one is right.
  Tools::removeTableValue(fruits_, fruit);
  guide_.restart();
  if (!fruits_.empty()) return;
  plate_->setZ(kLeavingPlateZ);
  plate_->out();
  // The finale is made ready while the last jelly is still eating, and entered only from
  // countGone.
  game().readyFinale(after<"jellyfeed">);
  line(delay(2), say(voice::allFull));
}

void FeedLayer::countGone() {
  gone_.count(kJellies, [this] {
    playEffect(fx::toParty);
    // The meals are complete by now, because a jelly hands in its own before it jumps down.
    game().enterFinale(after<"jellyfeed">, eaten_);
  });
}

void FeedLayer::prompt() {
  if (seats_.free().empty()) return showHowToFeed();
  showHowToSeat();
}

// The waiting spot keeps to the screen's right edge, so on a wide screen the finger starts further out.
void FeedLayer::showHowToSeat() {
  // The newest jelly is the one still waiting for a seat. It waves at each prompt, while the
  // finger is shown only until the first seat is taken.
  jellies_.back()->wave();
  if (seats_.takenCount() > 0) return;
  // Added to the start and taken from the stroke, the offset leaves the end where it was: with 50,
  // the finger goes from 797.1 by -164 and still ends at 633.1.
  const Vec2 further{screen().xOffset, 0};
  guide_.showIfNone(Swipe{.from = screen().at(kSeatingFinger) + further,
                          .by = kSeatingStroke - further,
                          .hold = 0.5,
                          .pause = 2,
                          .rotation = -100});
}

void FeedLayer::showHowToFeed() {
  for (const Ref<Eater>& jelly : jellies_) {
    const auto fruit =
        std::ranges::find_if(fruits_, [&](const Ref<Fruit>& f) { return jelly->wants(f->kind()); });
    // A busy jelly wants nothing, so the next one is tried; if all are busy, no hint appears.
    if (fruit == fruits_.end()) continue;
    guide_.pulse(**fruit);
    guide_.show(Swipe::dragTo((*fruit)->position(), jelly->position()));
    return;
  }
}

}  // namespace nibbleton::jelly
