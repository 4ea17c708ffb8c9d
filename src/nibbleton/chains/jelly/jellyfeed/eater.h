#pragma once

#include "nibbleton/chains/jelly/jellyfeed/benches.h"
#include "nibbleton/characters/jelly_base.h"

namespace nibbleton::jelly {

class FeedLayer;

/// A jelly of the feeding step.
class Eater : public JellyBase {
 public:
  /// A fruit this near is taken or refused.
  static constexpr double kMouthReach = 100;

  Eater(FeedLayer& layer, int colorId) : layer_(layer), colorId_(colorId) {}

  /// Only once it is seated.
  const Bench& bench() const { return kBenches[no_ - 1]; }
  bool wants(int kind) const { return mood_ != Mood::busy && kind == nowFruitId_; }

  void walkIn();
  void wave();
  /// Opens its mouth and wishes for a fruit.
  void thinkBox();
  /// Eats the fruit that it wants.
  void eat();
  /// Shakes its head until the fruit has been taken away, unless it is busy.
  void refuse(Node& fruit);

 protected:
  void movementHandler(MoveEvent event, const std::string& move) override;

 private:
  /// Busy is any time without a full-grown wish: nothing that a child does may then break into its moves.
  enum class Mood { busy, wishing, refusing };

  void allowDrag();
  void waitForChild();
  void collise(Drag& drag);
  void openMouth();
  void swallow();
  void eatShow();
  void burp();
  void turnToLeave();
  void jumpDown();
  void walkOut();

  FeedLayer& layer_;
  int colorId_;
  int no_ = 0;
  Mood mood_ = Mood::busy;
  int nowFruitId_ = 0;
  int eatNum_ = 0;
  JellyData::Meal meal_{};
  Ref<WishBubble> thinkBox_;
  Ref<Node> errorFruit_;
};

}  // namespace nibbleton::jelly
