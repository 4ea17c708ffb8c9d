#include "nibbleton/chains/bread/breadbake/toaster.h"

namespace nibbleton::bread {
namespace {

constexpr auto kFront = "bread/bake/machine/1.png", kBack = "bread/bake/machine/2.png",
               kPressed = "bread/bake/machine/3.png";
constexpr int kBackZ = 0, kFrontZ = 10;

}  // namespace

Toaster::Toaster(Node& layer, Vec2 position, double scale)
    : back_(layer.addAt<Sprite>(kBackZ, kBack).setPosition(position).setScale(scale)),
      front_(layer.addAt<Sprite>(kFrontZ, kFront).setPosition(position).setScale(scale)) {}

void Toaster::setPressed(bool pressed) const { front_->setImage(pressed ? kPressed : kFront); }

void Toaster::run(const Action& action) const {
  back_->run(action);
  front_->run(action);
}

}  // namespace nibbleton::bread
