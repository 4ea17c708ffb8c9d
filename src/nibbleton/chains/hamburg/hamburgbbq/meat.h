#pragma once

#include "names/hamburg.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::hamburg {

class BbqLayer;

/// A patty. On the grill it browns and turns over by itself, and it keeps what is sprinkled on it.
class Meat : public Prop {
 public:
  /// From being handed over until it lies still on the plate.
  static constexpr Seconds kServingTime = 0.7;

  explicit Meat(BbqLayer& layer) : Prop(pictures::bbq_meat1), layer_(layer) {}

  void allowGrilling();
  void allowServing();

  /// Adds `part`, 0 to 1, of a full coat of seasoning 1 to 3.
  void season(int kind, double part);
  void finishSeasoning(int kind);

 protected:
  void onRender() override;

 private:
  void grill(Vec2 place);
  void offer(Drag& drag, double reach);

  BbqLayer& layer_;
  std::vector<Ref<Sprite>> specks_;
};

}  // namespace nibbleton::hamburg
