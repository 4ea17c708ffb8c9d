/*
 * Runs the slicing game. The pizza tosses three foods while the view rises, and the middle one
 * either waits for a guided cut or leads straight into the stream. Blades pass touch points to
 * cutAt(), which slices foods and fills the meter. Sliced foods stay in flight unseen, and each
 * landing calls changeLevel(), which sends the next food, raises the pace or ends the game. So the
 * end comes with a landing, not with the thirtieth slice itself.
 */
#include "nibbleton/chains/pizza/pizzacut/cut_layer.h"

#include "engine/render/zq_blade.h"
#include "names/pizza.h"
#include "nibbleton/chains/pizza/meter.h"
#include "nibbleton/chains/pizza/pizzacut/flyer.h"
#include "nibbleton/characters/pizza_base.h"
#include "sounds/pizza.h"

namespace nibbleton::pizza {

using namespace rig::ps;
namespace {

struct Toss {
  Vec2 start;
  double goalX;
};

// By kind. The middle one is the one that waits for the guide.
constexpr std::array kTosses{Toss{{480, 90}, 100}, Toss{{480, 130}, 480}, Toss{{480, 170}, 860}};
constexpr int kGuideKind = 2;

constexpr int kNeedCutNum = 30, kPraiseEvery = 5, kLastPraise = 15;
constexpr double kSlow = 100, kFast = 150, kFastFromPercent = 10;
constexpr double kViewRise = 600;
constexpr Seconds kWindUp = 0.5;
/// One for each finger, so that a resting hand does not keep the other from cutting.
constexpr int kBlades = 5;
constexpr int kHandZ = 100, kBladeZ = 999;

// A speed of 100 gives flights of 3 to 4 s, and 150 gives 2 to about 2.7 s.
Seconds flightTime(Random& random, double speed) { return random.between(300, 400) / speed; }

}  // namespace

void CutLayer::onRender() {
  StepLayer::onRender();
  Tools::setNodeName(*this, "layer");
  terrace_ = add<Node>();
  auto& sky = terrace_->add<Backdrop>(pictures::cut_sky);
  // The sky overlaps the top of the lower picture by 1, so that no gap shows between them.
  sky.setY(terrace_->add<Backdrop>(pictures::cut_bg).boundingBox().top() - 1);
  pizza_ = terrace_->add<PizzaBase>(PizzaBase::Def{.animName = moves::ps1_hold});
  pizza_->setAnchor({0.5, 0}).setPosition({screen().width / 2, 20});
  plan(0.8, [this] { throwingFood(); });
}

Flyer& CutLayer::addFood(int kind, Vec2 position, double scale) {
  auto& food = addAt<Flyer>(Flyer::kZ, kind);
  food.setPosition(position).setScale(scale);
  ingredients_.emplace_back(food);
  return food;
}

void CutLayer::throwingFood() {
  const Seconds throwTime = pizza_->play(moves::ps1_reng);
  for (const auto& [kind, toss] : numbered(kTosses)) {
    Flyer& food = addFood(kind, screen().at(toss.start), 0.8);
    // The plan runs on the food itself, so it cannot outlive the food it refers to.
    food.plan(kWindUp, [this, &food, x = toss.goalX + screen().xOffset] { flyOpening(food, x); });
  }
  plan(kWindUp, [this, throwTime] { moveScreen(throwTime / 2); });
}

void CutLayer::flyOpening(Flyer& food, double goalX) {
  const bool isMiddle = food.kind() == kGuideKind;
  // Only a look at the flag. It is cleared on arrival or by a first slice, whichever comes sooner.
  const bool waits = isMiddle && game().data().pizzaCuttingIsNeedGuide;
  const Seconds time = flightTime(random(), 120);
  const double height = random().real(250, screen().height - 200);
  const Vec2 goal{goalX, waits ? screen().height / 2 : Flyer::kGroundY};
  food.line(together(food.flight(time, goal, height), scaleTo(time, 0.9)),
            isMiddle ? fn([this, &food, time] { endMiddleFlight(food, time); }) : removeSelf());
}

void CutLayer::endMiddleFlight(Flyer& food, Seconds flightTime) {
  // If a slice cleared the flag during the flight, a food sent to mid-screen takes the other
  // branch and still comes down.
  if (std::exchange(game().data().pizzaCuttingIsNeedGuide, false)) {
    loadHand();
    playVoice(voice::helpCut);
  } else {
    // A food that did not wait is already at this height, so for it the move is just a pause
    // before the stream.
    food.line(
        moveTo(flightTime / 3, {food.x(), Flyer::kGroundY}), [this] { startStream(); }, removeSelf());
  }
}

void CutLayer::loadHand() {
  // Laid out from the middle, where the food waits.
  const auto at = [this](Vec2 point) { return screen().centred(point); };
  hand_ = addAt<GuideFinger>(kHandZ, pictures::finger1).setPosition(at({580, 350}));
  hand_->cycle(show(), moveTo(1, at({430, 150})), hide(), delay(1), place(at({610, 350})));
}

void CutLayer::moveScreen(Seconds time) {
  // The foods are children of the layer, not of the terrace, so they do not sink with it. Blades
  // and meter appear in one step, since the first cut already needs the meter.
  terrace_->line(moveBy(time, {0, -kViewRise}), pizza_->playing(moves::ps1_huxi), [this] {
    for (int i = 0; i < kBlades; ++i) loadBlade();
    meter_ = addAt<Meter>(Meter::kZ);
  });
}

void CutLayer::loadBlade() {
  auto& blade = addAt<ZQBlade>(kBladeZ, 20).setTexture(pictures::streak).setAutoDim(true);
  blade.bindTouch({.began =
                       [&blade](const Touch&) {
                         // Each stroke starts a new streak, not joined to the end of the last one.
                         blade.reset();
                         return Claim::swallow;
                       },
                   .moved =
                       [this, &blade](const Touch& touch) {
                         blade.push(touch.position);
                         cutAt(touch.position);
                         return Follow::keep;
                       }},
                  kEverywhere);
}

void CutLayer::startStream() {
  // Both the first slice and the middle food's landing can call this. timer_ stays set after its
  // three throws, so the second call adds no foods.
  if (!timer_) timer_ = run(repeat(3, sequence([this] { loadIngredients(kSlow); }, delay(1.5))));
}

// A food crosses from one half of the screen to the other.
void CutLayer::loadIngredients(double speed) {
  // shift is either 0 or half. On a screen 1000 wide, 0 starts the food in 0 to 500 and lands it
  // in 500 to 1000, and 500 swaps the two sides.
  const double half = screen().width / 2, shift = random().between(0, 1) * half;
  const Vec2 start{random().real(0, half) + shift, Flyer::kGroundY};
  const Vec2 goal{random().real(half, 2 * half) - shift, Flyer::kGroundY};
  const double height = random().real(400, screen().height);
  const Seconds time = flightTime(random(), speed);
  const int kind = kinds_.next(random());
  Flyer& food = addFood(kind, start, random().real(0.8, 1));
  food.setRotation(random().between(0, 360));
  food.line(
      food.flight(time, goal, height), [this] { changeLevel(); }, removeSelf());
}

// Each landing brings one new food.
void CutLayer::changeLevel() {
  if (isGameOver_) return;
  // Three slices make 10 percent. From there the opening throws are stopped, and only landings
  // bring new foods, at the faster speed.
  if (meter_->percentage() < kFastFromPercent) return loadIngredients(kSlow);
  if (timer_) timer_->stop();
  timer_.reset();
  if (meter_->percentage() < 100) return loadIngredients(kFast);
  finish();
}

void CutLayer::finish() {
  // Set first, so that a later landing can neither send another food nor finish a second time
  // during the half second before the scene changes.
  isGameOver_ = true;
  for (Ref<Flyer>& food : ingredients_) food.remove();
  plan(0.5, [this] { Tools::whiteEnterScene(after<"pizzacut">, *this); });
}

void CutLayer::cutAt(Vec2 point) {
  // Landed foods leave empty Refs behind, which must go before the loop dereferences them. One
  // point may cut several overlapping foods.
  std::erase_if(ingredients_, [](const Ref<Flyer>& food) { return !food; });
  for (const Ref<Flyer>& food : ingredients_) {
    if (!food->isCutBy(point)) continue;
    food->slice();
    countSlice();
  }
}

void CutLayer::countSlice() {
  // The count is still the old one here, so the first slice plays slice[2].
  playEffect(fx::slice[2 + hasFinishNum_]);
  ++hasFinishNum_;
  // Slices 5, 10 and 15 play praise 1, 2 and 3, and later ones none.
  if (hasFinishNum_ % kPraiseEvery == 0 && hasFinishNum_ <= kLastPraise)
    playVoice(voice::praise[hasFinishNum_ / kPraiseEvery]);
  meter_->runTo(100.0 * hasFinishNum_ / kNeedCutNum, 0.08);

  // A child who slices needs no guide, now or on a later visit.
  const bool wasGuided = std::exchange(game().data().pizzaCuttingIsNeedGuide, false) || hand_;
  // The hand must be tested before it is removed: once it is showing, the flag is already cleared,
  // and only the hand tells that the stream has yet to start.
  hand_.remove();
  if (wasGuided) startStream();
}

}  // namespace nibbleton::pizza
