/*
 * Gives the scene table a factory that wraps a target scene in a LoadingScene and hands it the
 * target's ownership.
 */
#include "nibbleton/frame/loading/loading_scene.h"

namespace nibbleton::loading {

void addScenes(SceneTable& table) {
  table.setLoadingScene([](Game& game, std::unique_ptr<zq::Scene> target,
                           const zq::Transition& transition) -> std::unique_ptr<zq::Scene> {
    return std::make_unique<LoadingScene>(game, std::move(target), transition);
  });
}

}  // namespace nibbleton::loading
