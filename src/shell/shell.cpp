/*
 * Owns what outlasts a package and moves between the package, the course page and the scene
 * "gameplay". Startup, the host's exit and the host's enter event all lead to "gameplay", whose
 * rendering releases the old package, lifts the locks and starts the launch road. Scenes are made
 * by name on request, and a package is released only after its scenes have been replaced.
 */
#include "shell/shell.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/render/texture_cache.h"
#include "engine/skeleton/skeleton_cache.h"
#include "framework/app.h"
#include "shell/launch_road.h"
#include "shell/select/select_scene.h"

namespace shell {
namespace {

constexpr std::string_view kGameplay = "gameplay";
constexpr engine::Seconds kEnterGameDelay = 0.5;

/// Shows nothing: the host's loading view lies over it.
class GameplayScene : public zq::Scene {
 public:
  explicit GameplayScene(Shell& shell) : Scene(shell, std::string(kGameplay)), shell_(shell) {}

 protected:
  // Only now is the package's last scene gone, and can start no further sound or load.
  void onRender() override {
    Scene::onRender();
    shell_.releaseGame();
    app().locks() = {};
    onEnterGame(shell_);
  }

 private:
  Shell& shell_;
};

}  // namespace

// The clock is declared before the counter and the loader, so it exists when both are given it.
Shell::Shell(zq::App& app, zq::Packages packages)
    : GameBase(app),
      clock_(app.engine().make<engine::Node>()),
      countProductTime_(app, *clock_),
      modules_(app, std::move(packages), countProductTime_, *clock_) {
  modules_.reset();
}

Shell::~Shell() { app().director().clear(); }

void Shell::startup() { enterGameplay(); }

void Shell::gameExit() {
  countProductTime_.runReleaseCallback();
  enterGameplay();
}

void Shell::enterGameEvent() {
  if (!listening_) return;
  // Planned on the shell's own clock, because a timer on a scene would be lost if that scene were
  // replaced within the half second.
  clock_->plan(kEnterGameDelay, [this] {
    state_.launcher = {};
    enterGameplay();
  });
}

void Shell::enterGameplay() { app().director().replaceScene(wrapScene(kGameplay)); }

void Shell::releaseGame() {
  // Both "gameplay" and the course page call this, so finding nothing loaded is an ordinary case.
  if (!modules_.game()) return;
  engine::log::info("releasing the package \"{}\"", state_.modulesName);
  engine::Engine& engine = app().engine();
  // Sounds are stopped before their cache is emptied, and the loader is reset after the caches.
  engine.audio().stopAll();
  engine.audio().uncacheAll();
  engine.skeletons().clear();
  engine.textures().clear();
  modules_.reset();
  app().host().setCrashPackage("parent");
}

std::unique_ptr<zq::Scene> Shell::makeScene(std::string_view name, const std::any& params) {
  if (name == kGameplay) return std::make_unique<GameplayScene>(*this);
  if (name != SelectScene::kName) return nullptr;
  // The pointer form of any_cast gives null for absent or foreign parameters, which then fall back
  // to the defaults.
  const auto* given = std::any_cast<SelectScene::Params>(&params);
  return std::make_unique<SelectScene>(*this, given ? *given : SelectScene::Params{});
}

}  // namespace shell
