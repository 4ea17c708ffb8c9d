#include "nibbleton/chains/doughnut/doughnutrollercoaster/rider.h"

#include <array>

#include "sounds/doughnut.h"

namespace nibbleton::doughnut {
namespace {

constexpr std::array kMoves{"ttqcs_cshx", "ttqcs_cspw", "ttqcs_jx", "ttqcs_sc", "ttqcs_kzlz", "ttqcs_hh"};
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
    if (pose_ == Pose::cheering) strike(Pose::steady);
  });
}

void Rider::getOffTheCar(Callback leapt) {
  pose_ = Pose::off;
  line(perform("ttqcs_tiao_yb"), effect(fx::leapOff), playing("ttqcs_tiao_kz", {.speed = 1.4}),
       std::move(leapt),
       together(jumpBy(0.4, {0, -250}, 100), scaleTo(0.4, 1),
                sequence(delay(0.2), [this] { setZ(kInFrontZ); })),
       perform("ttqcs_tiao_ld"), [this] {
         showFront();
         breath(Breath::creamed);
       });
}

}  // namespace nibbleton::doughnut
