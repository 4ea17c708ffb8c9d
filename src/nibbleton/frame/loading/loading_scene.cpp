#include "nibbleton/frame/loading/loading_scene.h"

#include "engine/render/color_layer.h"
#include "framework/app.h"

namespace nibbleton::loading {
namespace {

constexpr engine::Seconds kStay = 1.0;
constexpr engine::Color kCream{255, 233, 224};

}  // namespace

LoadingScene::LoadingScene(Game& game, std::unique_ptr<zq::Scene> target, const zq::Transition& transition)
    : Scene(game, "loading"), target_(std::move(target)), transition_(transition) {
  // A food character shows its plain look under a parent of this name.
  setName("LoadingScene");
}

void LoadingScene::onRender() {
  Scene::onRender();
  add<engine::ColorLayer>(kCream);
  plan(kStay, [this] { showTarget(); });
}

void LoadingScene::showTarget() {
  // The shell may have asked for its own scene in this very frame.
  if (game().isExecEnterScene()) app().director().replaceScene(std::move(target_), transition_);
}

}  // namespace nibbleton::loading
