#pragma once

#include <any>

#include "framework/scene.h"
#include "nibbleton/services/scene_table.h"

namespace nibbleton {

/// The template of every scene that has a name: a main layer under a button layer, the chain's music, the
/// back key and the clean-up. Its row says the rest.
class StepScene : public zq::Scene {
 public:
  /// `row` must outlive the scene. `params` are checked here, once.
  StepScene(Game& game, const SceneRow& row, const std::any& params);

  /// The hand-over record that the layers were made with; null unless it is a `Record`.
  template <class Record>
  const Record* record() const {
    return std::any_cast<Record>(&record_);
  }

  Needs needs() const override { return row_.needs ? row_.needs(record_) : Needs{}; }
  /// Leads to the food chooser, and from there out of the game.
  void onKeypadBackHandler() override;

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  Game& game_;
  const SceneRow& row_;
  std::any record_;
};

}  // namespace nibbleton
