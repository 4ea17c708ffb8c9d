/*
 * Makes scenes by name through the derived game's `makeScene`, and hands them to the director
 * either to be shown or only to have their needs read ahead.
 */
#include "framework/game_base.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "framework/app.h"

namespace zq {

Scene* GameBase::enterScene(std::string_view name, const std::any& params, const Transition& transition) {
  if (!isExecEnterScene()) return nullptr;
  std::unique_ptr<Scene> scene = wrapScene(name, params);
  // Taken before the move empties `scene`. The director owns the scene from then on, so the
  // returned pointer dies with it.
  Scene* entered = scene.get();
  if (scene) app_.director().replaceScene(std::move(scene), transition);
  return entered;
}

void GameBase::readyAhead(std::string_view name, const std::any& params) {
  // Whatever is wrong with the name or the record is for the entry itself to tell.
  try {
    // This scene is a throwaway: the director asks it for its needs, and it is destroyed unshown.
    if (const std::unique_ptr<Scene> scene = makeScene(engine::toLower(name), params)) {
      app_.director().readyAhead(*scene);
    }
  } catch (const std::exception&) {
  }
}

bool GameBase::isExecEnterScene() const { return !app_.director().isChanging(); }

std::unique_ptr<Scene> GameBase::wrapScene(std::string_view name, const std::any& params) {
  std::unique_ptr<Scene> scene = makeScene(engine::toLower(name), params);
  if (!scene) engine::log::warning("there is no scene \"{}\"", name);
  return scene;
}

}  // namespace zq
