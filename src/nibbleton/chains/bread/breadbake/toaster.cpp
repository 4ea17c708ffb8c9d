/*
 * Draws the toaster as two sprites with one position and scale, the back at z 0 and the front at z
 * 10, which leaves `kSliceZ` between them; a press changes only the front.
 */
#include "nibbleton/chains/bread/breadbake/toaster.h"
#include "names/bread.h"

namespace nibbleton::bread {
namespace {

constexpr auto kFront = pictures::bake_machine_1, kBack = pictures::bake_machine_2,
               kPressed = pictures::bake_machine_3;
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
