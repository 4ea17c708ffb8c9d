#pragma once

#include <string>

#include "nibbleton/toolkit/vocabulary.h"

/// The things on the finale's stage that keep moving for as long as the party lasts.
namespace nibbleton::happyending {

/// A food that watches from the side, bobbing.
class Audience : public Sprite {
 public:
  explicit Audience(Food food);

  Food food() const { return food_; }
  /// Bobs from the scale that it has now.
  void scaleAct();

 private:
  Food food_;
};

/// A spotlight that swings with its beam. `id` is 1 for the left one and 2 for the right.
class Droplight : public Sprite {
 public:
  explicit Droplight(int id);

 protected:
  void onRender() override;

 private:
  int id_;
};

/// A speaker, a lamp box or a spectator: once the scene has appeared it stretches to one side, ducks, and
/// stretches to the other.
class Swayer : public Sprite {
 public:
  struct Dance {
    double skew;
    Seconds step;
  };
  static constexpr Dance kSoundBox{.skew = 10, .step = 0.25};
  static constexpr Dance kFigure{.skew = 5, .step = 0.3};

  Swayer(std::string image, Dance dance) : Sprite(std::move(image)), dance_(dance) {}

 protected:
  void onEnterTransitionFinish() override;

 private:
  Dance dance_;
};

}  // namespace nibbleton::happyending
