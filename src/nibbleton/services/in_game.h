#pragma once

#include "engine/render/sprite.h"
#include "framework/scene.h"
#include "nibbleton/services/audible.h"
#include "nibbleton/services/game.h"

namespace nibbleton {

/// The base of every node of the game's scenes: `Base` with the package's game object and sounds at hand,
/// from `onRender` on.
template <class Base>
class InGame : public engine::Fluent<InGame<Base>, Audible<Base>> {
 public:
  using engine::Fluent<InGame<Base>, Audible<Base>>::Fluent;

  Game& game() const { return gameOf(*this); }

  /// Marks a moment for the analytics: `record(nth(Event::cakePenPicked, pen))`.
  void record(Event event) const { game().umengOP().record(event); }
  /// The same for a moment that counts once: `recordFirstTime(flag::hotFirstEnd)`.
  void recordFirstTime(const FirstTime& moment) const { game().recordFirstTime(moment); }
};

/// A picture that takes part in a step.
using Prop = InGame<engine::Sprite>;
/// Several things that move as one.
using Group = InGame<engine::Node>;
/// A layer of a scene; a step is its main layer.
using StepLayer = InGame<zq::Layer>;

}  // namespace nibbleton
