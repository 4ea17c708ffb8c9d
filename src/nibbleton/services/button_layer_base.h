#pragma once

#include "nibbleton/services/in_game.h"

namespace nibbleton {

/// The layer in front of a scene, with the back button in its top left corner. A scene with further buttons
/// derives from it and names its class in `SceneRow::buttons`.
class ButtonLayerBase : public StepLayer {
 public:
 protected:
  void onRender() override;

 private:
  /// Does what the back key does.
  void btnBackEvent();

  engine::Ref<engine::Node> backBtn_;
};

}  // namespace nibbleton
