/*
 * Sizes scenes and layers to the screen, looks up layers and enclosing scenes, and runs the calls
 * kept for a scene's appearance.
 */
#include "framework/scene.h"

#include <stdexcept>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "framework/game_base.h"

namespace zq {

Scene& Layer::getScene() const { return sceneOf(*this); }

void Layer::onRender() { setSize(screen().size()); }

Scene::Scene(GameBase& game, std::string name) : game_(game), tag_(engine::toLower(name)) {
  // Comes after the tag is made, since the move empties `name`. "Menu" keeps its capital here,
  // while the tag is "menu".
  setName(std::move(name));
}

App& Scene::app() const { return game_.app(); }

Layer* Scene::getLayer(std::string_view name) const {
  for (const auto& child : children()) {
    // The first child of that name decides: if it is not a layer the result is null.
    if (child->name() == name) return dynamic_cast<Layer*>(child.get());
  }
  return nullptr;
}

void Scene::onRender() { setSize(screen().size()); }

void Scene::appear() {
  finishEnterTransition();
  // The list is emptied first, so a call added by one of these waits for the next `appear` and
  // cannot upset the loop.
  for (const engine::Callback& call : std::exchange(afterEnter_, {})) engine().guard(call);
}

Scene& sceneOf(const engine::Node& node) {
  if (const auto* self = dynamic_cast<const Scene*>(&node)) return const_cast<Scene&>(*self);
  if (Scene* scene = node.ancestor<Scene>()) return *scene;
  throw std::logic_error("the node \"" + node.name() + "\" is in no scene");
}

}  // namespace zq
