#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::doughnut {

/// What the train and its riders sound like. Each shout comes once, however many cars ask for it, until
/// something stops it.
class RideSounds {
 public:
  enum class Wheels { running, racing, braking, still };

  explicit RideSounds(Node& owner) : owner_(owner) {}

  /// The riders laugh when the wheels begin to run, and stop when that ends.
  void setWheels(Wheels state);

  void laugh();
  void shoutUphill();
  void shoutDownhill();
  void stopDownhill() { downhill_.stop(); }
  void cry();
  void stopCry() { cry_.stop(); }
  /// Again whenever the last has ended.
  void shoutAtBalloon();

  void stopAll();

 private:
  /// An effect that does not play again, even after its end, until it has been stopped.
  class Once {
   public:
    explicit Once(Node& owner) : sound_(owner) {}
    /// `then` follows it, unless it is stopped first.
    void play(Effect effect, std::optional<Effect> then = {});
    void stop();

   private:
    HeldSound sound_;
    bool played_ = false;
  };

  Node& owner_;
  Wheels state_ = Wheels::still;
  HeldSound wheels_{owner_};
  HeldSound balloon_{owner_};
  Once laughter_{owner_}, uphill_{owner_}, downhill_{owner_}, cry_{owner_};
};

}  // namespace nibbleton::doughnut
