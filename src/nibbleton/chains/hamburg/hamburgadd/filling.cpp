#include "nibbleton/chains/hamburg/hamburgadd/filling.h"

#include "nibbleton/chains/hamburg/hamburgadd/add_layer.h"
#include "nibbleton/chains/hamburg/hamburgadd/catcher.h"
#include "nibbleton/chains/hamburg/hamburgadd/plate.h"

namespace nibbleton::hamburg {
namespace {

constexpr double kShortestThrow = 20;
constexpr Vec2 kAboveFeet{0, 50};

}  // namespace

Filling::Filling(AddLayer& layer, Plate& plate, int picture, std::string_view skin)
    : Prop(fmt::format("hamburg/add/{}.png", picture)), layer_(layer), plate_(plate), skin_(skin) {}

void Filling::onRender() {
  Prop::onRender();
  add<Drag>(Drag::Definition{
      .heldScale = 1.3,
      .heldZ = 1000,
      .heldIn = layer_,
      .canTake = [this](const Touch&) { return layer_.isFoodCanTouch(); },
      .onTake =
          [this](Drag&) {
            originY_ = y();
            layer_.closeGuides();
          },
      .onDrop = [this](Drag& drag) { release(drag); },
  });
}

void Filling::release(Drag& drag) {
  if (std::abs(y() - originY_) <= kShortestThrow) return layer_.openGuideTimer();
  drag.settle();
  fly();
  if (plate_) plate_->checkAfterThrow();
}

void Filling::fly() {
  const std::optional<Vec2> caughtAt = layer_.hamburg().moveToFood(*this);
  const Vec2 target = caughtAt ? *caughtAt : *Tools::getItemForTableExcept(random(), layer_.endPos());
  // A food that will be caught passes behind the face, and shows again in the gap as the head lifts; in front
  // of it, it hit the face before the head was up.
  if (caughtAt) setZ(AddLayer::kHamburgZ - 1);
  setScale(1).line(together(jumpTo(kFlightTime, target + kAboveFeet, 100), rotateBy(kFlightTime, 720)),
                   [this, caughtAt] {
                     layer_.openGuideTimer();
                     caughtAt ? removeFromParent() : flop();
                   });
}

void Filling::flop() {
  line(moveBy(0.1, {0, -100}), scaleTo(0.1, {1.5, 0.6}), eased(Ease::bounceOut, scaleTo(0.08, 1)), fadeOut(1),
       removeSelf());
}

}  // namespace nibbleton::hamburg
