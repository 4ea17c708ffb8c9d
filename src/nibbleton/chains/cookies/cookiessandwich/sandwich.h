#pragma once

#include "nibbleton/characters/cookies_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cookies {

/// A cookie on its way to becoming a sandwich. Each `wait` passes before it begins.
class Sandwich : public CookiesBase {
 public:
  Sandwich(DrawbaseLayer& layer, int no) : CookiesBase({.no = no}), layer_(layer) {}

  void walkIn(Seconds wait, Vec2 place);
  /// Offers its back to be painted; `onCreamed` runs when that is done.
  void turnAway(Seconds wait, Callback onCreamed);
  /// The top has been pressed on.
  void squeeze();
  /// Faces the child again, filled, and waves.
  void turnBack(Seconds wait);

 private:
  Action flip(Callback halfWay);
  void face(bool shown);
  void offerBack(Callback onCreamed);
  std::string backPicture(int layer) const;

  DrawbaseLayer& layer_;
  Ref<Canvas> canvas_;
  Ref<Sprite> line_;
  Ref<Sprite> cream_;
};

}  // namespace nibbleton::cookies
