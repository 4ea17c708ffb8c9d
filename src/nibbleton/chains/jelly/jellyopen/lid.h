#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::jelly {

class Hopper;
class OpenLayer;

/// A cup under its foil lid. The foil follows a finger that pulls it up, and each tap loosens it a little,
/// so that a child who cannot swipe yet gets it open too.
class Lid : public Prop {
 public:
  Lid(OpenLayer& layer, Hopper& jelly, int id, Vec2 landingPoint);

  int id() const { return id_; }
  bool isOpen() const;

  /// Falls onto the table after `wait`. It takes touches only once it has stopped wobbling.
  void drop(Seconds wait);
  /// Lifts the foil for a moment, to show that it can be done.
  void peek();

 protected:
  void onRender() override;
  Claim onTouchBegan(const Touch& touch) override;
  Follow onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void showFrame(int frame);
  void open();
  void throwFoil();

  OpenLayer& layer_;
  Ref<Hopper> jelly_;
  int id_;
  Vec2 landingPoint_;
  Ref<Sprite> shade_;
  ActionHandle peek_;
  int restFrame_ = 1;  ///< The frame that shows while no finger pulls; the last is open.
};

}  // namespace nibbleton::jelly
