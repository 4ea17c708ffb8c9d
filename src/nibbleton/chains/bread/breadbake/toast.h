#pragma once

#include "nibbleton/chains/bread/slice.h"

namespace nibbleton::bread {

class BakeLayer;

/// A slice in the toaster. It pops out toasted, lands on the table and walks off.
class Toast : public Slice {
 public:
  struct Flight {
    Vec2 landing;
    int z = 0;  ///< Once it is clear of the toaster.
    double spin = 0;
    Side side = Side::left;  ///< Where it flies, and then walks.
  };

  Toast(BakeLayer& layer, Flight flight) : layer_(layer), flight_(flight) {}

  void peek();
  void jumpOut();

 protected:
  void onRender() override;

 private:
  void footHideOrShow(bool shown);
  void greet();
  void walkOut();

  BakeLayer& layer_;
  Flight flight_;
};

}  // namespace nibbleton::bread
