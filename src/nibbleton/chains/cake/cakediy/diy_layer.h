#pragma once

#include "engine/core/state_machine.h"
#include "nibbleton/characters/cake_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cake {

struct CreamPart;

/// "cakediy": the cake walks in, the child pipes its two creams, and then puts six cherries on it.
class DiyLayer : public DrawbaseLayer {
 public:
  DiyLayer();

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;
  void onPainting(bool painting) override;
  void handleTouchEedLogic() override { drawGuide(); }

 private:
  enum class State { enter, up, down, finish };
  enum class Cue { drawUp, drawDown, drawFinish };

  void walkIn();
  void loadTray();
  void loadCream(const CreamPart& part);
  void drawGuide();
  void changeFinishPart(const CreamPart& part);
  void nextEvent();
  void decoration();
  void decorationFinis();

  StateMachine<State, Cue> fsm_;
  Ref<CakeBase> cake_;
  Ref<Sprite> dottedLine_;
  ActionHandle fadeGuide_;
};

}  // namespace nibbleton::cake
