/*
 * Runs a scene from its table row: the constructor settles the hand-over record, onRender loads
 * the layers with it, and the transition hooks start and unload the music. A bare row gets no
 * button layer, back key or clean-up, though its page events are still recorded.
 */
#include "nibbleton/services/step_scene.h"

#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "engine/skeleton/skeleton_cache.h"
#include "nibbleton/services/button_layer_base.h"
#include "nibbleton/services/game.h"

namespace nibbleton {
namespace {

std::any recordFor(const SceneRow& row, const std::any& params) {
  // The main layer's maker takes precedence; with neither, the record stays empty.
  const auto recordOf = row.main.recordOf ? row.main.recordOf : row.buttons.recordOf;
  return recordOf ? recordOf(params) : std::any();
}

}  // namespace

StepScene::StepScene(Game& game, const SceneRow& row, const std::any& params)
    : Scene(game, std::string(row.tag)), game_(game), row_(row), record_(recordFor(row, params)) {}

void StepScene::onRender() {
  Scene::onRender();
  if (row_.food) game_.data().sceneId = row_.food;
  if (row_.event) game_.umengOP().record(*row_.event);
  if (row_.firstTime) game_.recordFirstTime(*row_.firstTime);

  // Guarded, so that the child has a way out of a step that failed to build.
  engine().guard([this] { row_.main.load(*this, "main", record_); });
  if (row_.bare) return;
  // A row that names no button layer gets the plain ButtonLayerBase.
  const LayerMaker buttons = row_.buttons.load ? row_.buttons : layer<ButtonLayerBase>();
  buttons.load(*this, "button", record_);
}

void StepScene::onEnterTransitionFinish() {
  // The scene being left unloads music in onExitTransitionStart, so a track started as early as
  // onRender could be cut off by it.
  if (row_.music) game_.sounds().playChainMusic(*row_.music);
  if (!row_.beginsPage.empty()) game_.umengOP().recordBegin(row_.beginsPage);
  if (row_.bannerCheck) game_.isLoadAd();
}

void StepScene::onKeypadBackHandler() {
  if (row_.bare) return;
  if (tag() == "select") {
    game_.countProductTime().settlementProduct();
  } else {
    game_.enterSelect();
  }
}

void StepScene::onExitTransitionStart() {
  // Stands before the bare check, so that a bare scene can still end its page.
  if (!row_.endsPage.empty()) game_.umengOP().recordEnd(row_.endsPage);
  if (row_.bare) return;
  engine().textures().removeUnused();
  // The step's rigs go with it; those the next scene was readied with stay.
  engine().skeletons().clearBehind();
  game_.sounds().unloadMusics();
}

}  // namespace nibbleton
