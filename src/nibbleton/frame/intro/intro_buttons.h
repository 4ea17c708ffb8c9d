#pragma once

#include "nibbleton/services/button_layer_base.h"
#include "nibbleton/services/records/intro.h"

namespace nibbleton::intro {

/// The skip button, and the host's curtains when the child comes from the host's own chooser.
class IntroButtons : public ButtonLayerBase {
 public:
  explicit IntroButtons(IntroParams params) : params_(params) {}

 protected:
  void onRender() override;

 private:
  IntroParams params_;
};

}  // namespace nibbleton::intro
