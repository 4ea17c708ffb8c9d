/*
 * Turns the ride's events into sounds, and keeps several cars from starting the same shout over
 * and over. A shout is spent once played, and stopping it is what makes it available again.
 */
#include "nibbleton/chains/doughnut/doughnutrollercoaster/ride_sounds.h"

#include "sounds/doughnut.h"

namespace nibbleton::doughnut {

void RideSounds::Once::play(Effect effect, std::optional<Effect> then) {
  if (std::exchange(played_, true)) return;
  sound_.start(effect, [this, then] {
    if (then) sound_.start(*then);
  });
}

void RideSounds::Once::stop() {
  sound_.stop();
  played_ = false;
}

void RideSounds::setWheels(Wheels state) {
  // In the order of Wheels. The last state, still, has no loop and must not be used as an index.
  constexpr std::array kLoops{fx::running, fx::racing, fx::braking};
  if (state == state_) return;
  if (state_ == Wheels::running) laughter_.stop();
  state_ = state;
  state == Wheels::still ? wheels_.stop() : wheels_.restart(kLoops[int(state)]);
  if (state == Wheels::running) laugh();
}

void RideSounds::laugh() { laughter_.play(fx::rideLaugh[1], fx::rideLaugh[2]); }

void RideSounds::cry() {
  laughter_.stop();
  cry_.play(fx::loopCry);
}

void RideSounds::shoutUphill() { uphill_.play(owner_.random().pick(fx::excited.rows())); }

void RideSounds::shoutDownhill() {
  // Cuts the uphill shout short and also readies it for the next climb.
  uphill_.stop();
  downhill_.play(owner_.random().pick(fx::frightened.rows()));
}

void RideSounds::shoutAtBalloon() { balloon_.start(fx::excited[owner_.random().between(1, 2)]); }

void RideSounds::stopAll() {
  setWheels(Wheels::still);
  for (Once* voice : {&laughter_, &uphill_, &downhill_, &cry_}) voice->stop();
}

}  // namespace nibbleton::doughnut
