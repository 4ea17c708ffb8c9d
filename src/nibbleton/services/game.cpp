/*
 * Carries out the package's changes of scene and gives nodes a way to its services. A name is
 * looked up in the table handed to `makePackage` and built as a `StepScene`;
 * `enterSceneWithLoading` then passes it to the director, inside the loading scene if one is set.
 * Nodes find the `Game` through their scene with `gameOf`, so steps share its sounds and state.
 */
#include "nibbleton/services/game.h"

#include <cmath>

#include "framework/app.h"
#include "nibbleton/services/step_scene.h"

namespace nibbleton {
namespace {

constexpr auto kToSelect = zq::Transition::fade(1.0, engine::kWhite);
constexpr auto kToFinale = zq::Transition::fadetr(1.0);

bool isLargeScreen(zq::Platform platform, const engine::Screen& screen) {
  constexpr double kTallestPhone = 1.185;
  constexpr double kTolerance = 1e-8;
  // The tolerance keeps a factor that rounding lifts to 1.185000001 among the phones; 1.19 is
  // large.
  return platform == zq::Platform::iPad ||
         (platform == zq::Platform::android && screen.yFactor - kTallestPhone > kTolerance);
}

}  // namespace

Game::Game(zq::App& app, zq::Launcher& launcher, SceneTable scenes)
    : GameBase(app),
      launcher_(launcher),
      scenes_(std::move(scenes)),
      sounds_(app.engine().audio()),
      umengOP_(app.host()) {}

zq::Scene* Game::enterSceneWithLoading(std::string_view name, const std::any& params,
                                       const zq::Transition& transition) {
  // Comes before the checks, so the splash goes even when the change is refused.
  app().host().removeSplashView();
  if (!isExecEnterScene()) return nullptr;
  std::unique_ptr<zq::Scene> scene = wrapScene(name, params);
  if (!scene) return nullptr;

  // Whole seconds are charged, rounded up: a transition of 0.4 costs 1, and a negative time counts
  // by its length.
  if (std::optional<int>& left = app().gamePlayTime()) {
    *left -= static_cast<int>(std::ceil(std::abs(transition.time)));
  }
  // Taken before the move, after which `scene` holds the loading scene instead of the target.
  zq::Scene* target = scene.get();
  if (const LoadingSceneMaker makeLoadingScene = scenes_.loadingScene()) {
    scene = makeLoadingScene(*this, std::move(scene), transition);
  }
  app().director().replaceScene(std::move(scene));
  return target;
}

void Game::enterSelect() { enterSceneWithLoading("select", {}, kToSelect); }

void Game::enterFinale(FinaleRecord record) { enterScene("happyending", std::move(record), kToFinale); }

bool Game::recordFirstTime(const FirstTime& moment) {
  if (app().store().getBool(moment.key)) return false;
  app().store().setBool(moment.key, true);
  umengOP_.record(moment.event);
  return true;
}

bool Game::isLoadAd() {
  const bool stays = isLargeScreen(app().host().platform(), app().engine().screen());
  if (!stays) app().host().removeAd();
  return stays;
}

engine::Path Game::cameraPhotoPath() const { return app().dataFolder() / "res/img/common/camera"; }

std::unique_ptr<zq::Scene> Game::makeScene(std::string_view name, const std::any& params) {
  const SceneRow* row = scenes_.find(name);
  return row ? std::make_unique<StepScene>(*this, *row, params) : nullptr;
}

Game& gameOf(const engine::Node& node) { return dynamic_cast<Game&>(zq::sceneOf(node).game()); }

Sounds& soundsOf(const engine::Node& node) { return gameOf(node).sounds(); }

zq::Package makePackage(SceneTable scenes) {
  // The captured table is copied into each game, not moved, so a later start finds it whole.
  return {.id = "nibbleton", .start = [scenes = std::move(scenes)](zq::App& app, zq::Launcher& launcher) {
            return std::make_unique<Game>(app, launcher, scenes);
          }};
}

}  // namespace nibbleton
