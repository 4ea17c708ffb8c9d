#pragma once

#include <functional>

#include "nibbleton/frame/cast/casting.h"

namespace nibbleton::select {

/// How far a finger may slip sideways in a tap. Beyond that it is turning the page.
inline constexpr double kTapSlip = 30;

/// A food's shop, with the food standing in its door. All of it takes the tap.
class Frame : public Prop {
 public:
  Frame(Food food, std::function<void(Frame&)> tapped);

  Food food() const { return food_; }
  /// The food greets, and then rests again.
  void greet();
  /// The shop springs up in a shower of stars.
  void celebrate();

 protected:
  void onRender() override;
  Claim onTouchBegan(const Touch& touch) override;
  Follow onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void easeTo(double scale);

  Food food_;
  std::function<void(Frame&)> tapped_;
  cast::Portrait portrait_;
  std::string restMove_;
};

}  // namespace nibbleton::select
