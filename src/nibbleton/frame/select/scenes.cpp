#include "nibbleton/frame/select/select_layer.h"

namespace nibbleton::select {
namespace {

/// Every food's rig, in each variant that a portrait may be drawn in. The pictures need not be read ahead:
/// the chooser fades in, and they are decoded while it is hidden.
zq::Scene::Needs needs(const std::any&) {
  return {.rigs = {"bone/bread/ts1_guge", "bone/bread/ts2_guge", "bone/bread/ts3_guge",
                   "bone/cake/dangao_guge", "bone/cookies/bg1_guge", "bone/cookies/bg2_guge",
                   "bone/cookies/bg3_guge", "bone/doughnut/ttq_dh", "bone/hamburg/hb1_dh",
                   "bone/hamburg/hb2_dh", "bone/icecream/bjl_guge", "bone/jelly/gd_sg1",
                   "bone/lollipop/bbt_dh", "bone/noodle/mt_j_dh", "bone/pizza/ps"}};
}

}  // namespace

void addScenes(SceneTable& table) {
  table.add({.tag = "select",
             .main = layer<SelectLayer>(),
             .needs = needs,
             .event = Event::chooserEntered,
             .music = Tune::intro});
}

}  // namespace nibbleton::select
