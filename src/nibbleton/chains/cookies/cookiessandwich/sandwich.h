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
  /// Turns to face the child as soon as its top is on, with `hideTop` run as it starts to turn: a cookie that
  /// waited for the other's top stood with a blank front.
  void faceFront(Callback hideTop);
  /// Faces the child again, filled, if it does not already, and waves.
  void turnBack(Seconds wait);

 private:
  Action flip(Callback halfWay);
  Action turnToFront();
  void face(bool shown);
  void offerBack(Callback onCreamed);
  std::string backPicture(int layer) const;

  DrawbaseLayer& layer_;
  Ref<Canvas> canvas_;
  Ref<Sprite> line_;
  Ref<Sprite> cream_;
  bool facing_ = true;
};

}  // namespace nibbleton::cookies
