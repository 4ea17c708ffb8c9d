#pragma once

#include "engine/render/texture.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::bread {

class Loaf;

/// "breadopen": a bag drops onto the table, the child pulls its rope three times, and the loaf walks out.
class OpenLayer : public StepLayer {
 protected:
  void onRender() override;

 private:
  void loadBag();
  void loadSmallRope();
  void enter();
  void loadRope();
  void openBag();
  void puffWhereTheBagLies();

  Ref<Sprite> bag_;
  Ref<Loaf> bread_;
  std::vector<Ref<Sprite>> smallRope_;
  std::vector<engine::TexturePtr> openingBag_;  ///< Decoded while the rope is pulled.
};

}  // namespace nibbleton::bread
