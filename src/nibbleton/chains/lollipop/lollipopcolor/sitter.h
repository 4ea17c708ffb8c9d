#pragma once

#include "nibbleton/characters/lollipop_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::lollipop {

class SprayLayer;

/// A lollipop that sits for its painting. Meanwhile a canvas stands in for its head, behind its living face.
class Sitter : public LollipopBase {
 public:
  Sitter(SprayLayer& layer, int id, int no) : LollipopBase({.id = id, .no = no}), layer_(layer), no_(no) {}

  Canvas& canvas() const { return *canvas_; }
  bool isPainted() const { return state_ >= State::painted; }
  bool isSprinkled() const { return state_ == State::sprinkled; }
  /// The areas that take sprinkles and have none yet.
  std::vector<Ref<Node>> bareSlots() const;

  void walkIn();
  void breathe();
  /// Shuts its eyes if the spray at this point of the screen is in its face.
  void flinchAt(Vec2 spray);
  /// Takes the painted head back on.
  void changeFinishPart();
  void laugh(Seconds wait);
  /// Fills the bare slots that the bottle's mouth meets, and tells how many those were.
  int sprinkle(const Rect& mouth, int shape);
  /// Three patches are enough once the child lets go of the bottle.
  void settleForThree();

 protected:
  void onRender() override;

 private:
  enum class State { unpainted, painted, sprinkled };

  void loadCanvas();
  void keepEyesShut();
  void rejoice(const char* hearts);
  void walkOut();

  SprayLayer& layer_;
  int no_;
  State state_ = State::unpainted;
  bool closeEyes_ = false;
  Ref<Canvas> canvas_;
  Ref<Node> face_;
  std::array<Ref<Node>, kSprinkleSlots> slots_;  // Each goes when it is filled.
  HeldSound laugh_{*this};
};

}  // namespace nibbleton::lollipop
