#include "nibbleton/frame/cast/casting.h"
#include "nibbleton/frame/happyending/end_base.h"

namespace nibbleton::happyending {
namespace {

/// The stage as it first shows, and the celebrated food's cast.
zq::Scene::Needs needs(const std::any& record) {
  zq::Scene::Needs needs{.pictures = {"endlayer/bg.png", "endlayer/diaphragm.png", "endlayer/light_1.png",
                                      "endlayer/light_2.png", "endlayer/laserlight/1.png",
                                      "endlayer/laserlight/light.png", "common/light.png",
                                      "particle/shared/note.png", "particle/shared/spark.png",
                                      "particle/shared/star.png", "g/button/btn_back.png"}};
  for (const auto& [folder, count] :
       {std::pair{"droplight", 4}, {"figure", 2}, {"light", 3}, {"soundbox", 2}}) {
    for (int i = 1; i <= count; ++i) needs.pictures.push_back(fmt::format("endlayer/{}/{}.png", folder, i));
  }
  for (int i = 1; i <= 2; ++i) needs.pictures.push_back(fmt::format("endlayer/droplight/light_{}.png", i));
  for (const Food guest : {Food::lollipop, Food::doughnut, Food::icecream, Food::pizza, Food::hamburg}) {
    needs.pictures.push_back(fmt::format("endlayer/audience/{}.png", foodId(guest)));
  }
  if (const std::optional<Food> food = std::any_cast<const FinaleRecord&>(record).sceneId()) {
    for (const std::string& rig : cast::rigsOf(*food)) {
      needs.rigs.push_back(rig);
      needs.pictures.push_back(rig + ".png");
    }
  }
  return needs;
}

}  // namespace

void addScenes(SceneTable& table) {
  table.add({.tag = "Happyending",
             .main = layer<EndBase, FinaleRecord>(),
             .needs = needs,
             .event = Event::finaleEntered});
}

}  // namespace nibbleton::happyending
