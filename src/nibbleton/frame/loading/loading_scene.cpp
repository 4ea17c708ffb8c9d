#include "nibbleton/frame/loading/loading_scene.h"

#include "framework/app.h"
#include "names/loading.h"
#include "nibbleton/frame/cast/casting.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::loading {
namespace {

constexpr Seconds kStay = 1.0;
constexpr int kSweets = 5, kMiddleSweet = kSweets / 2;
constexpr double kSweetPitch = 54;
constexpr double kSweetsBelowCentre = 205;

/// The row of that food, or of the next one that has a row.
const cast::LoadingRow& rowFor(Food food) {
  while (!cast::castingOf(food).loading.add) food = nextFood(food);
  return cast::castingOf(food).loading;
}

}  // namespace

LoadingScene::LoadingScene(Game& game, std::unique_ptr<zq::Scene> target, const zq::Transition& transition)
    : Scene(game, "loading"), target_(std::move(target)), transition_(transition) {
  setName("LoadingScene");
}

void LoadingScene::onRender() {
  Scene::onRender();
  add<Sprite>(loading::pictures::picnic).setPosition(screen().centre());
  loadDancer();
  loadSweets();
  plan(kStay, [this] { showTarget(); });
  // Its stay is the time to read what the next scene needs, once its own first frame is drawn.
  plan(0, [this] { app().director().readyAhead(*target_); });
}

void LoadingScene::loadDancer() {
  const cast::LoadingRow& row = rowFor(gameOf(*this).data().sceneId.value_or(random().pick(kFoods)));
  row.add(*this).setPosition(screen().centre() + Vec2{0, row.offsetY}).setScale(row.scaleNum);
}

void LoadingScene::loadSweets() {
  for (int i = 0; i < kSweets; ++i) {
    add<Sprite>(fmt::format("loading/sweet{}.png", i + 1))
        .setPosition(screen().centre() + Vec2{(i - kMiddleSweet) * kSweetPitch, -kSweetsBelowCentre})
        .line(delay(0.1 * i), forever(sequence(jumpBy(0.35, {}, 20), delay(0.35))));
  }
}

void LoadingScene::showTarget() {
  // The shell may have asked for its own scene in this very frame.
  if (game().isExecEnterScene()) app().director().replaceScene(std::move(target_), transition_);
}

}  // namespace nibbleton::loading
