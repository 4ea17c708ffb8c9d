#pragma once

#include "nibbleton/chains/jelly/sitter.h"

namespace nibbleton::jelly {

class Eater;
class Fruit;

/// "jellyfeed": the child seats four jellies on benches and feeds each the three fruits that it wishes for.
class FeedLayer : public StepLayer {
 public:
  DropTargets& seats() { return seats_; }
  IdleGuide& guide() { return guide_; }
  /// In the order they came.
  const std::vector<Ref<Eater>>& jellies() const { return jellies_; }

  void onSeated();
  /// The wishes are the plate's own twelve fruits, so each of them can be met.
  int drawWish() { return Tools::drawFrom(random(), wishesLeft_); }
  void onFruitEaten(Fruit& fruit);
  /// A jelly has finished its three fruits.
  void noteMeal(int colorId, const JellyData::Meal& meal) { eaten_.feedEndId[colorId - 1] = meal; }
  void countGone();

 protected:
  void onRender() override;

 private:
  void walkInNext();
  void plateIn();
  void fruitDown();
  void startMeal();
  void layerForMeal();
  void prompt();
  void showHowToSeat();
  void showHowToFeed();

  std::vector<Ref<Eater>> jellies_;
  std::vector<Ref<Sprite>> benches_;
  std::vector<Ref<Fruit>> fruits_;  // Those not yet eaten.
  Ref<SlidingTray> plate_;
  DropTargets seats_{kSeatReach};
  IdleGuide guide_{*this, {.prompt = [this] { prompt(); }}};
  std::vector<int> colorsLeft_{1, 2, 3, 4};
  std::vector<int> wishesLeft_;
  JellyData eaten_;
  Countdown gone_;
};

}  // namespace nibbleton::jelly
