#pragma once

#include "nibbleton/characters/hamburg_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::hamburg {

/// A hamburger that waits in the wings with its plate, walks in to be served, and walks out the way it came.
class Waiter : public HamburgBase {
 public:
  struct Definition {
    int id = 1;
    Vec2 stop;  ///< Of its centre.
    Side side = Side::left;
    double way = 0;  ///< From the wings to the stop; a wide screen makes it longer.
    Effect laugh;
  };

  static constexpr double kScale = 1.4;

  explicit Waiter(const Definition& definition)
      : HamburgBase({.id = definition.id, .state = rig::hbn_dh::moves::hx3}), definition_(definition) {}

  /// What is added to this rides on the plate. At rest its coordinates are the hamburger's own.
  Node& plate() const { return *plate_; }
  /// It has stopped and holds its plate still.
  bool isReady() const { return ready_; }

  void walkIn(Callback onArrive = {}, Callback onReady = {});
  void walkOut(Seconds time, Callback then);

 protected:
  void onRender() override;
  void onTick() override;

 private:
  void walk(Side towards, Seconds time, Vec2 goal, Callback then);
  void standStill(const Callback& onReady);
  // Both hamburgers' rigs have the plate.
  Vec2 platePivot() const { return toLocal(bone(rig::hb1_dh::bones::plate).worldPosition()); }

  Definition definition_;
  Vec2 wings_;
  Vec2 restPivot_;
  Ref<Node> plate_;
  bool ready_ = false;
};

}  // namespace nibbleton::hamburg
