#pragma once

#include <functional>

#include "nibbleton/toolkit/step.h"

namespace nibbleton::icecream {

/// A counter down which scoops or accessories roll without end. A touch anywhere on it takes a copy of the
/// nearest item, so a small finger need not hit a moving thing.
class Strip : public SlidingTray {
 public:
  static constexpr Seconds kLeaveTime = 1;

  struct Item {
    int id;
    std::string image;
  };

  struct Stock {
    std::vector<Item> items;
    double shownScale = 1;
    double heldScale = 1;
    /// The copy has been let go, and is the callee's. The strip is locked and still until told otherwise.
    std::function<void(int id, Sprite& copy)> onDrop;
  };

  Strip(Vec2 rest, Stock stock);

  bool isCanTouch() const { return state_ == State::open; }
  /// Where that item is on the screen, unless it is out of sight.
  std::optional<Vec2> placeOf(int id) const;

  void setIsCanTouched(bool on) { state_ = on ? State::open : State::locked; }
  void autoRolling() { rolling_ = state_ != State::carrying; }
  /// The copy flies back to its item, and the strip opens again.
  void backTo(Sprite& copy);

 protected:
  void onRender() override;
  Claim onTouchBegan(const Touch& touch) override;
  Follow onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch&) override;

 private:
  enum class State { open, carrying, locked };

  void roll();
  bool isInSight(size_t slot) const;

  Stock stock_;
  std::vector<Ref<Sprite>> slots_;  // One for each item.
  size_t taken_ = 0;
  Ref<Sprite> copy_;
  State state_ = State::open;
  bool rolling_ = true;
};

}  // namespace nibbleton::icecream
