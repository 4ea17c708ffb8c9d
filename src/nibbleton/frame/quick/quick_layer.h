#pragma once

#include <vector>

#include "nibbleton/frame/quick/menu.h"
#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton::quick {

/// The developers' way into any step or finale: first a stage, then one of its rows.
class QuickLayer : public StepLayer {
 protected:
  void onRender() override;

 private:
  void loadChoosePhaseBtn(int stage);
  void loadBtns(const MenuStage& stage);
  void loadStepLabel(const MenuRow& row, Vec2 position);
  void loadBackBtn();
  void goBack();
  void loadUStoreClearButton();

  std::vector<MenuStage> stages_ = menuStages();
  Ref<Node> firstPage_;  // Hidden on the second.
};

}  // namespace nibbleton::quick
