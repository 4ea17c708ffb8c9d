/*
 * Runs the catching game in three phases. The demonstration glides the pizza under four drops,
 * then one guided food hangs in mid-air until the pizza reaches its lane, and catching that one
 * starts the timed drops. Each falling Ingredient checks for the pizza itself and calls collect(),
 * which feeds the pile, the sounds and the meter. The pile's count drives both the pace and the
 * end.
 */
#include "nibbleton/chains/pizza/pizzacollect/collect_layer.h"

#include "names/pizza.h"
#include "nibbleton/chains/pizza/meter.h"
#include "nibbleton/chains/pizza/pizzacollect/catcher.h"
#include "nibbleton/chains/pizza/pizzacollect/ingredient.h"
#include "nibbleton/chains/pizza/pizzacollect/lanes.h"
#include "sounds/pizza.h"

namespace nibbleton::pizza {

using namespace rig::ps;
namespace {

constexpr std::array kShownLanes{4, 1, 3, 2};
constexpr Seconds kShownWalk = 0.35, kShownRest = 0.5;
constexpr Vec2 kMaskOffset{-9, 100};
constexpr double kFingerY = 50, kFingerScale = 0.8;
constexpr double kGuidedSpeed = 300;

constexpr int kPercentPerCatch = 5, kPercentPerStage = 25;
constexpr double kFirstPace = 450, kLaterPace = 300;
constexpr Seconds kHastePerStage = 0.5;

constexpr int kPizzaZ = 10, kIngredientZ = 15, kFingerZ = 100, kMaskZ = 500;

}  // namespace

void CollectLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::collect_bg);
  meter_ = addAt<Meter>(Meter::kZ);
  meter_->setVisible(false);
  pizza_ = addAt<Catcher>(kPizzaZ, *this);
  mandatoryGuide();
}

void CollectLayer::onEnterTransitionFinish() {
  StepLayer::onEnterTransitionFinish();
  playVoice(voice::helpCatch);
}

Ingredient& CollectLayer::addIngredient(int lane) {
  // A Ref tests false once its node has gone, so caught and fallen foods are cleared out here
  // before the next one joins.
  std::erase_if(ingredients_, [](const Ref<Ingredient>& ingredient) { return !ingredient; });
  return *ingredients_.emplace_back(addAt<Ingredient>(kIngredientZ, *this, kinds_.next(random()), lane));
}

Ingredient& CollectLayer::drop(int lane) {
  Ingredient& ingredient = addIngredient(lane);
  ingredient.openCollisionTimer();
  // Being held in the guided lane takes touch away from the pizza, and the first regular drop
  // gives it back.
  pizza_->allowTouch();
  return ingredient;
}

void CollectLayer::mandatoryGuide() {
  mask_ = addAt<Spotlight>(kMaskZ, pizza_->position() + kMaskOffset);
  mask_->everyFrame([this] { mask_->aimAt(pizza_->position() + kMaskOffset); });
  auto& finger = addAt<GuideFinger>(kFingerZ, pictures::finger1);
  finger.setPosition({pizza_->x(), kFingerY}).setScale(kFingerScale);
  finger.everyFrame([this, &finger] { finger.setX(pizza_->x()); });

  std::vector<Action> shown;
  shown.reserve(kShownLanes.size());
  // The glide runs on the pizza and returns at once, so the finger's delay has to cover both walk
  // and rest: 0.85 s a lane, 3.4 s for all four.
  for (const int lane : kShownLanes)
    shown.push_back(sequence([this, lane] { pizza_->glideTo(drop(lane).x(), kShownWalk); },
                             delay(kShownWalk + kShownRest)));
  finger.line(
      sequence(shown), [this] { firstGuide(); }, removeSelf());
}

void CollectLayer::firstGuide() {
  phase_ = Phase::guided;
  meter_->setVisible(true);
  guideOne_ = addIngredient(kGuidedLane);
  // The food stops 100 above the middle. From y 800 on a screen 800 high, way is 300, which takes
  // one second.
  const double way = guideOne_->y() - (screen().height / 2 + 100);
  guideOne_->line(moveBy(way / kGuidedSpeed, {0, -way}), [this] {
    loadGuide();
    pizza_->allowTouch();
  });
}

void CollectLayer::loadGuide() {
  hand_ = addAt<GuideFinger>(kFingerZ, pictures::finger1).setScale(kFingerScale).setVisible(false);
  hand_->cycle(
      [this] {
        hand_->setPosition({pizza_->x(), kFingerY});
      },
      show(), moveBy(1, {200, 0}), hide(), delay(1));
}

void CollectLayer::removeHandAndStartGame() {
  // The hand doubles as a once-only latch: a call before it appears, or a second one after it has
  // gone, must not start the fall.
  if (!hand_) return;
  hand_.remove();
  guideOne_->openCollisionTimer();
}

void CollectLayer::loadIngredients(double speed, Seconds haste) {
  // With a height of 800 and a yFactor of 1, the first pace gives 900 / 450 = 2 s between drops.
  // The later pace gives 3 s less the haste: 2.5 s at 25 percent, 2 s at 50 and 1.5 s at 75.
  const Seconds interval = (screen().height + 100) / (speed * screen().yFactor) - haste;
  ingredientsTimer_.stop();
  ingredientsTimer_ = cycle([this] { drop(nextLane()); }, delay(interval));
}

int CollectLayer::nextLane() {
  std::vector lanes{1, 2, 3, 4};
  // Leaving out the last lane and the pizza's own makes the child move. At least two lanes remain,
  // so there is an item to dereference: with 1 last and the pizza in 3, it is 2 or 4.
  return lastLane_ = *Tools::getItemForTableExcept(random(), lanes, {lastLane_, pizza_->lane()});
}

void CollectLayer::collect(Ingredient& ingredient) {
  // This comes first because it raises the count that the sound and the meter read below.
  pizza_->showIngredients(ingredient.kind());
  addParticles(*this, "particle/cherry.plist", ingredient.position() - Vec2{0, 20}, kIngredientZ + 1);
  playEffect(fx::caught[pizza_->hasCollectNum() + 1]);
  if (&ingredient == guideOne_.get()) {
    phase_ = Phase::regular;
    loadIngredients(kFirstPace);
  }
  ingredient.removeFromParent();
  if (phase_ != Phase::demonstration) setProgressBarValue();
}

void CollectLayer::setProgressBarValue() {
  // The four demonstration pieces lie in the pile but do not count. The guided catch is the fifth
  // piece and gives 5 percent, and the 24th gives 100.
  const int percent = (pizza_->hasCollectNum() - std::ssize(kShownLanes)) * kPercentPerCatch;
  meter_->runTo(percent, 0.2);
  // 100 is a multiple of 25 too, so without this return the drops would start afresh.
  if (percent == 100) return finish();
  const int stage = percent / kPercentPerStage;
  if (percent > 0 && percent % kPercentPerStage == 0) loadIngredients(kLaterPace, kHastePerStage * stage);
}

void CollectLayer::finish() {
  ingredientsTimer_.stop();
  for (const Ref<Ingredient>& ingredient : ingredients_) {
    if (ingredient) ingredient->vanish();
  }
  recordFirstTime(flag::pizzaCollectEnd);
  plan(1.1 * pizza_->happy(), [this] { Tools::whiteEnterScene(after<"pizzacollect">, *this); });
}

}  // namespace nibbleton::pizza
