/*
 * Sends a balloon up at a random speed and removes it at the top, or after three bursting moves if
 * it is tapped first.
 */
#include "nibbleton/chains/cake/cakelighting/balloon.h"

#include "sounds/cake.h"

namespace nibbleton::cake {
namespace {

constexpr double kRise = 800;
constexpr PlayOptions kSlowly{.speed = 40.0 / 60};

std::string moveOf(int id, const char* move) { return fmt::format("qiqiu{}_{}", id, move); }

}  // namespace

Balloon::Balloon(int id, Vec2 start)
    : ArmatureBase({fmt::format("bone/cake/qiqiu{}", id), moveOf(id, "huxi")}), id_(id), start_(start) {}

void Balloon::onRender() {
  ArmatureBase::onRender();
  setPosition(start_).bindPress([this] { pop(); });
  const Vec2 end = offScreen(*this, Side::top, start_ + Vec2{0, kRise});
  // This gives 200 to 400 points a second, so a climb of 800 takes between 4 and 2 seconds.
  const double speed = 10 * random().between(20, 40);
  line(moveTo(distance(start_, end) / speed, end), removeSelf());
}

void Balloon::pop() {
  // A second tap would otherwise start the bursting moves again.
  unbindTouch();
  playEffect(fx::balloonPop);
  line(perform(moveOf(id_, "baozha")), perform(moveOf(id_, "baozha1"), kSlowly),
       perform(moveOf(id_, "baozha2"), kSlowly), removeSelf());
}

}  // namespace nibbleton::cake
