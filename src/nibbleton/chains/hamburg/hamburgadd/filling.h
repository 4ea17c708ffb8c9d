#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::hamburg {

class AddLayer;
class Plate;

/// A food on a plate. Let go a little above or below where it lay, it flies to one of the catch points.
class Filling : public Prop {
 public:
  static constexpr Seconds kFlightTime = 0.8;

  /// `skin` is what it becomes inside a hamburger, without the prefix.
  Filling(AddLayer& layer, Plate& plate, int picture, std::string_view skin);

  std::string_view skin() const { return skin_; }

 protected:
  void onRender() override;

 private:
  void release(Drag& drag);
  void fly();
  void flop();

  AddLayer& layer_;
  Ref<Plate> plate_;
  std::string_view skin_;
  double originY_ = 0;
};

}  // namespace nibbleton::hamburg
