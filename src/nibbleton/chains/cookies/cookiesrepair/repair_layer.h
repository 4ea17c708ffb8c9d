#pragma once

#include "nibbleton/characters/cookies_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cookies {

class Cracks;
class Puzzle;

/// "cookiesrepair": the two broken cookies come to the clinic in turn. The child puts three pieces back into
/// each, and glues the cracks with honey.
class RepairLayer : public StepLayer {
 protected:
  void onRender() override;

 private:
  void walkIn();
  void loadPuzzle();
  void honeypotIn();
  void zoomIn();
  void loadHoneypot();
  void mended();
  void oneEnding();
  Vec2 cracksOnScreen() const;

  std::vector<int> toCome_{1, 2};
  Ref<Backdrop> bg_;
  Ref<Node> holder_;  // Of the cookie and what zooms with it.
  Ref<CookiesBase> cookie_;
  Ref<Puzzle> puzzle_;
  Ref<Cracks> cracks_;
};

}  // namespace nibbleton::cookies
