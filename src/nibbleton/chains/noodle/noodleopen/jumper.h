#pragma once

#include "nibbleton/chains/noodle/small_noodle.h"

namespace nibbleton::noodle {

class OpenLayer;

struct Landing {
  Vec2 spot;
  int z;
  Side exit;
};

/// A noodle in the bag. Swiped upward, it jumps to its spot on the table and walks off.
class Jumper : public SmallNoodle {
 public:
  Jumper(OpenLayer& layer, Landing landing) : SmallNoodle(Look::wavy), layer_(layer), landing_(landing) {}

  /// Waves from inside the bag, and starts the guide's next wait.
  void callOut();

 protected:
  void onRender() override;
  Claim onTouchBegan(const Touch& touch) override;
  Follow onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void jumpDown();
  void land();
  void greet();
  void walkOut();

  OpenLayer& layer_;
  Landing landing_;
};

}  // namespace nibbleton::noodle
