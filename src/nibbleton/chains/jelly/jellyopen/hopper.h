#pragma once

#include "nibbleton/characters/jelly_base.h"

namespace nibbleton::jelly {

class OpenLayer;

/// A jelly that waits unseen until its cup is opened.
class Hopper : public JellyBase {
 public:
  Hopper(OpenLayer& layer, Vec2 dropPoint, Side exit);

  /// Leaps out of the cup, drops to the table, greets the child and walks off.
  void leapFrom(Vec2 cup);

 protected:
  void onRender() override;

 private:
  void down();
  void greet();
  void walkOut();

  OpenLayer& layer_;
  Vec2 dropPoint_;
  Side exit_;
};

}  // namespace nibbleton::jelly
