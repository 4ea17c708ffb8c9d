/*
 * Registers the finale's scene together with the pictures and rigs to load for it, worked out from
 * the record.
 */
#include "names/g.h"
#include "nibbleton/frame/cast/casting.h"
#include "nibbleton/frame/happyending/end_base.h"
#include "nibbleton/frame/happyending/stage.h"

namespace nibbleton::happyending {
namespace {

/// The stage as it first shows, and the celebrated food's cast.
zq::Scene::Needs needs(const FinaleRecord& record) {
  zq::Scene::Needs needs{.pictures = stagePictures()};
  needs.pictures.emplace_back(g::pictures::button_btn_back);
  // Without a food, the stage's pictures and the back button are all that is listed.
  if (const std::optional<Food> food = record.sceneId()) {
    for (const std::string& rig : cast::rigsOf(*food)) {
      needs.rigs.push_back(rig);
      // Bread's lineUp asks for its atlas through the same function, so the names agree; a bare
      // .png here would list a different picture from the halved one.
      needs.pictures.push_back(cast::lineUpAtlasOf(*food, rig));
    }
  }
  return needs;
}

}  // namespace

void addScenes(SceneTable& table) {
  table.add({.tag = "Happyending",
             .main = layer<EndBase, FinaleRecord>(),
             .needs = needsOf<needs>,
             .event = Event::finaleEntered});
}

}  // namespace nibbleton::happyending
