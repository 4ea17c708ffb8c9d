#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::jelly {

class FeedLayer;

std::string fruitImage(int kind);

/// A fruit on the plate. Carried to a jelly that wishes for it, it is eaten without having to be let go.
class Fruit : public Prop {
 public:
  struct Place {
    int kind;
    Vec2 position;
    double rotation;
    int z;  ///< Once it lies on the plate.
  };

  Fruit(FeedLayer& layer, const Place& place) : Prop(fruitImage(place.kind)), layer_(layer), place_(place) {}

  int kind() const { return place_.kind; }
  /// Falls onto the plate after `wait`, and takes touches once it lies still.
  void fall(Seconds wait);

 private:
  void allowDrag();
  void offer(Drag& drag, double reach);

  FeedLayer& layer_;
  Place place_;
};

}  // namespace nibbleton::jelly
