#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::bread {

/// The rope that is wound round the bag's neck. Each pull upward on its loose end undoes one stitch.
/// Add it in front of the bag; it draws its far side on the same layer, behind the bag.
class Rope : public Group {
 public:
  static constexpr int kBackZ = 9, kBagZ = 10, kFrontZ = 12;

  /// `undone` runs when the last stitch starts to fall.
  explicit Rope(Callback undone) : undone_(std::move(undone)) {}

  /// The unseen handle at the loose end.
  Node& control() const { return *control_; }
  /// The stitches left, the loose one among them.
  int num() const { return num_; }
  /// Where the loose end leaves the bag.
  Vec2 looseStart() const { return looseStart_; }

 protected:
  void onRender() override;
  void onTick() override;

 private:
  Vec2 top(int stitch) const;
  Vec2 bottom(int stitch) const;
  Vec2 restPoint() const;
  Vec2 bend() const;

  void offerPull();
  Claim take();
  Follow pull(const Touch& touch);
  void letGo();
  void disappear();
  void loosenNext();
  void lastOne();
  Action slideLooseStart(Seconds time, Vec2 to);
  void showGuide();

  Callback undone_;
  int num_ = 4;
  Vec2 looseStart_;
  Ref<Node> control_;
  Ref<DrawNode> front_, back_;
  Ref<DrawNode> looseSide_;
  IdleGuide guide_{*this, {.prompt = [this] { showGuide(); }}};
};

}  // namespace nibbleton::bread
