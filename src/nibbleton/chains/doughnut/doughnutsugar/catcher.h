#pragma once

#include "nibbleton/characters/doughnut_base.h"

namespace nibbleton::doughnut {

class SugarLayer;

/// A creamed doughnut that catches four rows of sugar beads, laughs and walks off.
class Catcher : public DoughnutBase {
 public:
  struct Slot {
    int id;
    Vec2 rest;
    Side wing;  ///< Where it comes from and goes back to.
    int z;
  };

  Catcher(SugarLayer& layer, const Slot& slot, int colorId);

  bool isFull() const;
  /// Where poured beads reach it.
  const Node& sugarRect() const { return *sugarRect_; }

  /// Catches a little now, and goes on catching every frame until it is full or told to stop.
  void catchSugar();
  void stopCatching() { filling_.stop(); }

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;
  /// The happy move goes on until the walk ends it.
  void movementHandler(MoveEvent, const std::string&) override {}

 private:
  Vec2 outOfSight(Vec2 position) const;
  void arrive();
  void fill();
  void happy();
  void walkOut();

  SugarLayer& layer_;
  Slot slot_;
  Ref<Node> sugarRect_;
  ActionHandle filling_;
  int fillCount_ = 0;
};

}  // namespace nibbleton::doughnut
