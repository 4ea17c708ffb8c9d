#pragma once

#include "nibbleton/chains/jelly/jellyfeed/benches.h"
#include "nibbleton/chains/jelly/sitter.h"

namespace nibbleton::jelly {

class FeedLayer;

/// A jelly of the feeding step.
class Eater : public Sitter {
 public:
  /// A fruit this near is taken or refused.
  static constexpr double kMouthReach = 100;

  Eater(FeedLayer& layer, int colorId);

  /// Only once it is seated.
  const Bench& bench() const { return kBenches[seatNo() - 1]; }
  bool wants(int kind) const { return mood_ != Mood::busy && kind == wish_; }

  void walkIn();

  /// Opens its mouth and wishes for a fruit.
  void makeWish();
  /// Eats the fruit that it wants.
  void eat();
  /// Shakes its head until the fruit has been taken away, unless it is busy.
  void refuse(Node& fruit);

 protected:
  Vec2 seatPosition() const override { return screen().at(bench().seat); }
  void onSeated() override;
  void movementHandler(MoveEvent event, const std::string& move) override;

 private:
  /// Busy is any time without a full-grown wish: nothing that a child does may then break into its moves.
  enum class Mood { busy, wishing, refusing };

  bool tryTake(const Touch& touch);
  void openMouth();

  void fillBelly();
  void burp();

  void jumpDown();
  void walkOut();

  FeedLayer& layer_;
  int colorId_;

  Mood mood_ = Mood::busy;
  int wish_ = 0;
  int fruitsEaten_ = 0;
  JellyData::Meal meal_{};
  Ref<WishBubble> bubble_;
  Ref<Node> refused_;
};

}  // namespace nibbleton::jelly
