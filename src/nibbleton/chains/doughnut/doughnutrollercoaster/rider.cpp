/*
 * Seats a doughnut in its car, plays the move for each pose and finally lets it jump off. The
 * current pose decides which requests are taken, and getting off ends them for good.
 */
#include "nibbleton/chains/doughnut/doughnutrollercoaster/rider.h"

#include <array>

#include "names/doughnut.h"
#include "sounds/doughnut.h"

namespace nibbleton::doughnut {

using namespace rig::ttq_dh;
namespace {

// In the order of Rider::Pose. Off has no move, so strike must not be asked for it.
constexpr std::array kMoves{moves::ttqcs_cshx, moves::ttqcs_cspw, moves::ttqcs_jx,
                            moves::ttqcs_sc,   moves::ttqcs_kzlz, moves::ttqcs_hh};
constexpr Vec2 kSeat{49, 72.5};
constexpr double kSeatedScale = 0.6;
constexpr int kInFrontZ = 2000;

}  // namespace

Rider::Rider(int colorId) : DoughnutBase({.animName = kMoves[0], .colorId = colorId}) {}

void Rider::onRender() {
  DoughnutBase::onRender();
  setPosition(kSeat).setScale(kSeatedScale);
  showSide();
}

void Rider::strike(Pose pose) {
  if (pose == pose_ || pose_ == Pose::off || (pose == Pose::cheering && pose_ != Pose::steady)) return;
  pose_ = pose;
  play(kMoves.at(int(pose)), [this] {
    // A cheer falls back to steady riding when its move ends, unless another pose has replaced it.
    if (pose_ == Pose::cheering) strike(Pose::steady);
  });
}

void Rider::getOffTheCar(Callback leapt) {
  // Set first, so that no later pose can break into the jump.
  pose_ = Pose::off;
  line(perform(moves::ttqcs_tiao_yb), effect(fx::leapOff), playing(moves::ttqcs_tiao_kz, {.speed = 1.4}),
       std::move(leapt),
       together(jumpBy(0.4, {0, -250}, 100), scaleTo(0.4, 1),
                sequence(delay(0.2), [this] { setZ(kInFrontZ); })),
       perform(moves::ttqcs_tiao_ld), [this] {
         showFront();
         breath(Breath::creamed);
       });
}

}  // namespace nibbleton::doughnut
