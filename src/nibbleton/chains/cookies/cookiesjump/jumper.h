#pragma once

#include "names/cookies.h"
#include "nibbleton/characters/cookies_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cookies {

class JumpLayer;

/// A cookie at the high jump.
class Jumper : public CookiesBase {
 public:
  Jumper(JumpLayer& layer, int no)
      : CookiesBase({.no = no, .state = rig::bgn_guge::moves::zou}), layer_(layer) {}

  /// Walks in from the right and up the board, in 2.5 s.
  void climb();
  /// Sinks with the board, flies, lands and walks off.
  void jump();

 private:
  /// The two round cookies share a rig, but each jumps in its own style.
  std::string ownMove(MoveEnding state) const { return fmt::format("bg{}_{}", no(), state.text); }
  void takeOff();
  void soar();
  void landWell();
  void tumble();
  void crash();
  void walkOut();

  JumpLayer& layer_;
};

}  // namespace nibbleton::cookies
