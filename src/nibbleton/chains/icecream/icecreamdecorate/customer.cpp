/*
 * Brings a customer in, shows the scoops and accessories it is given, and hops it out again. Both
 * the walk in and the celebrations end in stand(), which idles and, while scoops are missing,
 * outlines the place for the next. scoops_ is the number of scoops so far and thus also the index
 * of the next one.
 */
#include "nibbleton/chains/icecream/icecreamdecorate/customer.h"

#include "names/icecream.h"
#include "sounds/icecream.h"

namespace nibbleton::icecream {

using namespace rig::bjl_guge;
namespace {

constexpr std::array<Vec2, 2> kOutlines{{{113, 270}, {113, 365}}};
constexpr Vec2 kExit{1200, 270};
constexpr double kSpeed = 400;

}  // namespace

void Customer::hopTo(Vec2 goal, Callback then) {
  startFootsteps(fx::hop, play(moves::bjl_zou2));
  // The time follows from the distance, so the speed stays the same: 800 units take 2 seconds.
  line(
      moveTo(distance(position(), goal) / kSpeed, goal), [this] { stopFootsteps(); }, std::move(then));
}

void Customer::walkIn(Vec2 place, Callback arrived) {
  voice_.start(fx::hopAlong);
  hopTo(place, [this, arrived = std::move(arrived)] {
    voice_.stop();
    stand();
    if (arrived) arrived();
  });
}

void Customer::out(Callback gone) {
  hopTo(offScreen(*this, Side::right, screen().at(kExit)), [this, gone = std::move(gone)] {
    // Runs while the customer is still in the scene. It is called without a check, so it must not
    // be empty.
    gone();
    removeFromParent();
  });
}

void Customer::stand() {
  // One beat of the outline, out and back, lasts as long as the idle move.
  const Seconds half = play(moves::bjl_hx1) / 2;
  if (isFinishAddIcecreamBall()) return;
  dashed_ = add<Sprite>(pictures::decorate_line).setPosition(kOutlines[scoops_]);
  dashed_->cycle(together(scaleTo(half, {0.98, 1.02}), moveBy(half, {0, 5})),
                 together(scaleTo(half, 1), moveBy(half, {0, -5})));
}

void Customer::showIcecreamBall(int scoopId, Callback then) {
  showScoop(scoops_, scoopId);
  data_.icecreamBall[scoops_++] = scoopId;
  dashed_.remove();
  happy(std::move(then));
}

void Customer::showDecorate(const Accessory& accessory, Callback then) {
  std::string& worn = data_.decorate.*accessory.kind;
  // Counted by kind and read before the field is overwritten: a second hat replaces the first
  // without raising the count.
  if (worn.empty()) ++hasAddDecorateNum_;
  worn = accessory.skin;
  wear(data_.decorate);
  if (isFinishDecorate()) addParticles(*this, "particle/haohaokan.plist", middle());
  happy(std::move(then));
}

// A new celebration replaces the last, so that only one of them can send the ice cream on its way.
void Customer::happy(Callback then) {
  const std::array voices{fx::admire, fx::delight, fx::laugh[1], fx::laugh[2]};
  voice_.restart(voices[soundId_++ % voices.size()]);
  celebration_.stop();
  // The callback waits for the whole move, and stopping the plan drops it, so a celebration cut
  // short never calls its then.
  celebration_ = plan(play(moves::bjl_kx), [this, then = std::move(then)] {
    voice_.stop();
    stand();
    then();
  });
}

}  // namespace nibbleton::icecream
