#pragma once

#include "nibbleton/characters/lollipop_base.h"

namespace nibbleton::lollipop {

class OpenLayer;

/// A lollipop in the jar. Ids 1 to 3 leave to the right, the others to the left.
class Jumper : public LollipopBase {
 public:
  Jumper(OpenLayer& layer, int id);

  /// Climbs to the jar's mouth, leaps to the table, greets the child and hops off.
  void jump();

 protected:
  void onRender() override;

 private:
  Side exit() const { return id() <= 3 ? Side::right : Side::left; }
  void leap();
  void land();
  void greet();
  void walkOut();

  OpenLayer& layer_;
};

}  // namespace nibbleton::lollipop
