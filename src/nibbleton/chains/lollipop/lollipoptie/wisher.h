#pragma once

#include "names/lollipop.h"
#include "nibbleton/characters/lollipop_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::lollipop {

class TieLayer;

/// A painted lollipop that has come for its bow tie.
class Wisher : public LollipopBase {
 public:
  Wisher(TieLayer& layer, int id)
      : LollipopBase({.animName = rig::bbt_dh::moves::bbtcz_hx1, .id = id}), layer_(layer) {}

  bool wants(int tieId) const { return !accepted_ && tieId == thinkTieId_; }
  /// Whether the tie is near it or on its bubble. Never once it has accepted one.
  bool isReachedBy(const Node& tie) const;

  void walkIn();
  void refuse();
  /// The wished tie is on its way.
  void accept();
  void tieShow();

 protected:
  void onRender() override;

 private:
  void thinkBox();
  void rejoice();
  void walkOut();

  TieLayer& layer_;
  int thinkTieId_ = 0;
  bool accepted_ = false;
  Ref<WishBubble> thinkBox_;
  HeldSound hum_{*this};
  HeldSound laugh_{*this};
};

}  // namespace nibbleton::lollipop
