/*
 * Builds a carriage from a body, three wheels and a rod, and moves body and wheels separately. A
 * passenger sits inside the body, so it rocks and dips along with it. What roll starts runs until
 * halt stops it.
 */
#include "nibbleton/chains/doughnut/doughnutchoose/carriage.h"
#include "names/doughnut.h"

namespace nibbleton::doughnut {
namespace {

constexpr std::array kWheelXs{32.1, 71.2, 161.3};
constexpr Vec2 kRodAt{-14, 50};
constexpr int kLastCarriage = 4;

}  // namespace

void Carriage::onRender() {
  Group::onRender();
  body_ = add<Sprite>(fmt::format("doughnut/choose/car/car_{}.png", id_));
  setSize(body_->size()).setAnchor({0.5, 0.5});
  body_->setPosition(middle());
  for (const double x : kWheelXs)
    wheels_.emplace_back(addAt<Sprite>(1, pictures::choose_car_wheel).setPosition({x, 0}));
  // The rod sticks out to the left, towards the next carriage, so the last one has none.
  if (id_ != kLastCarriage) addAt<Sprite>(-1, pictures::choose_car_line).setPosition(kRodAt);
}

void Carriage::roll() {
  body_->run(bob({0, -5}, 0.4, 0.4));
  for (const Ref<Sprite>& wheel : wheels_) wheel->cycle(rotateBy(0.8, 360));
}

void Carriage::halt() {
  body_->stopAllActions();
  // The bob may stop anywhere, so the body is brought back to its middle; the wheels just keep
  // their angle.
  body_->run(moveTo(0.2, middle()));
  for (const Ref<Sprite>& wheel : wheels_) wheel->stopAllActions();
}

void Carriage::dip() { body_->line(moveBy(0.3, {0, -6}), moveBy(0.3, {0, 6})); }

}  // namespace nibbleton::doughnut
