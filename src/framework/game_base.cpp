#include "framework/game_base.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "framework/app.h"

namespace zq {

Scene* GameBase::enterScene(std::string_view name, const std::any& params, const Transition& transition) {
  if (!isExecEnterScene()) return nullptr;
  std::unique_ptr<Scene> scene = wrapScene(name, params);
  Scene* entered = scene.get();
  if (scene) app_.director().replaceScene(std::move(scene), transition);
  return entered;
}

bool GameBase::isExecEnterScene() const { return !app_.director().isChanging(); }

std::unique_ptr<Scene> GameBase::wrapScene(std::string_view name, const std::any& params) {
  std::unique_ptr<Scene> scene = makeScene(engine::toLower(name), params);
  if (!scene) engine::log::warning("there is no scene \"{}\"", name);
  return scene;
}

}  // namespace zq
