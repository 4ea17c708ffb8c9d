#pragma once

#include "nibbleton/characters/cookies_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cookies {

class OpenLayer;

/// A place in the box, and the way out from it.
struct Slot {
  int no;
  Vec2 stand;
  int z;
  Vec2 landing;
  Side exit;
  int cycles;  ///< Of the walk off the screen.
};

/// A cookie in the box. It speaks with the voice of its slot.
class Lodger : public CookiesBase {
 public:
  Lodger(OpenLayer& layer, int no, const Slot& slot);

  /// Shoves at the sleeve.
  void push();
  void greet(Callback then = {});
  /// A tap makes it jump out, greet the child and walk off.
  void awaitTap();

 protected:
  void onRender() override;

 private:
  void takeOff();
  void fly();
  void land();
  void walkOut();

  OpenLayer& layer_;
  Slot slot_;
};

}  // namespace nibbleton::cookies
