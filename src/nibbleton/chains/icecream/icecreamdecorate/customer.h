#pragma once

#include "nibbleton/chains/icecream/icecreamdecorate/accessories.h"
#include "nibbleton/chains/icecream/parlour.h"

namespace nibbleton::icecream {

/// An ice cream that is given two scoops, and then accessories of two kinds.
class Customer : public IcecreamBase {
 public:
  explicit Customer(int id) : IcecreamBase({.id = id}), data_{.id = id}, soundId_(id % 2) {}

  const IcecreamDressing& data() const { return data_; }
  bool isFinishAddIcecreamBall() const { return scoops_ == data_.icecreamBall.size(); }
  bool isFinishDecorate() const { return hasAddDecorateNum_ == 2; }
  /// The outline of the next scoop. There is none while it walks or celebrates.
  const Ref<Sprite>& dashed() const { return dashed_; }

  void walkIn(Vec2 stand, Callback arrived);
  void out(Callback gone);

  /// After either it celebrates, and then calls `then`.
  void showIcecreamBall(int scoopId, Callback then);
  void showDecorate(const Accessory& accessory, Callback then);

 private:
  void hopTo(Vec2 goal, Callback then);
  void stand();
  void happy(Callback then);

  IcecreamDressing data_;
  size_t scoops_ = 0;
  int hasAddDecorateNum_ = 0;
  Ref<Sprite> dashed_;
  ActionHandle celebration_;
  size_t soundId_;
  HeldSound voice_{*this};
};

}  // namespace nibbleton::icecream
