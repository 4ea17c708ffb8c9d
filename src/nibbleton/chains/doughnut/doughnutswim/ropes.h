#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::doughnut {

/// Two ropes from a point above the screen to either side of a sibling node.
class Ropes : public DrawNode {
 public:
  Ropes(Vec2 top, Node& load) : top_(top), load_(load) {}

  /// The ends let go and spring up out of sight; then the ropes remove themselves.
  void release();

 protected:
  void onRender() override;

 private:
  void drawTo(Vec2 end);

  Vec2 top_;
  Ref<Node> load_;
  ActionHandle following_;
};

}  // namespace nibbleton::doughnut
