#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::noodle {

/// The iron on its rack, open to begin with. Its pieces lie on its parent, so that a noodle can pass between
/// its jaws.
class CurlingIron : public Group {
 public:
  void setClosed(bool closed);

  void startSteam();
  void stopSteam() { steam_->stop(); }

 protected:
  void onRender() override;

 private:
  Ref<Sprite> back_;
  Ref<Sprite> front_;
  Ref<Sprite> top_;
  Ref<ParticleSystem> steam_;
};

}  // namespace nibbleton::noodle
