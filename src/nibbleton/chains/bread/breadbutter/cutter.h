#pragma once

#include "names/bread.h"
#include "nibbleton/chains/bread/breadbutter/move_class.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::bread {

class Hole;

/// The dot that the child drags once round a face, in whichever direction it sets off. It stays where it is
/// let go, and catches up with a finger that has run ahead or cut a corner. At the end it removes itself.
class Cutter : public Prop {
 public:
  struct Definition {
    int breadId = 1;
    Ref<Hole> hole;
    Callback onTake;
    Callback cutFinish;
  };

  explicit Cutter(Definition definition) : Prop(pictures::dot), definition_(std::move(definition)) {}

  const MoveClass& track() const { return *track_; }

 protected:
  void onRender() override;
  Claim onTouchBegan(const Touch& touch) override;
  Follow onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void scaleGuide();
  void chooseTurn(Vec2 travel);
  bool isBehind(Vec2 finger) const;
  void advance(Vec2 drag);

  Definition definition_;
  std::optional<MoveClass> track_;
  HeldSound sawing_{*this};
  ActionHandle hush_;
};

}  // namespace nibbleton::bread
