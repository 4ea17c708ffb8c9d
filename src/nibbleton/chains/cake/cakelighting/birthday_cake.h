#pragma once

#include "nibbleton/characters/cake_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cake {

/// The creamed cake with its candles and their flames. Candle places are line ids, 1 to 5.
///
/// While it stands still its flames are sprites; the moves in which it wishes or is blown at draw their own.
class BirthdayCake : public CakeBase {
 public:
  BirthdayCake() : CakeBase({.plain = true}) {}

  /// Jumps close to the child.
  void jumpAndPrepare(Callback landed);
  void showCandleWithId(PlantedCandle candle);
  void loadFire(int lineId, Callback caught);
  /// Goes back to make room for the music box.
  void scaleToOrigin(Callback arrived);

  void makeAWish();
  void stopWishing();

  /// Leans into the wind until `blowOutCandle`.
  void blowTheCandle();
  /// A held first blow puts all flames out and a short one three; any second blow the rest.
  void blowOutCandle(bool held, Callback recovered);
  bool isAllCandleExtinguished() const { return flames_.empty(); }

  /// Dances, and takes its candles to the finale.
  void jumpToHappy();

 protected:
  void onRender() override;

 private:
  struct Flame {
    int lineId;
    Ref<Sprite> fire;
    Ref<ParticleSystem> sparks, smoke, puff;
  };

  bool isFirstBlow() const { return std::ssize(flames_) == kCandles; }
  void showFlames(bool fire, bool smoke);

  CakeData candleTypeId_;
  int hasPutCandleNum_ = 0;
  std::vector<Flame> flames_;
  HeldSound blowSound_{*this};
};

}  // namespace nibbleton::cake
