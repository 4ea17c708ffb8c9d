/*
 * Takes a leaf from the lettuce to the board and then, by drag, to the waiter's plate. It changes
 * parent at both stages, from the head to the layer and from the layer to the plate, and its
 * coordinates change meaning with it. The layer lists the leaves lying on the board, allows
 * dragging once the board has moved, and counts the leaves served through isTakeOver.
 */
#include "nibbleton/chains/hamburg/hamburgtrim/leaf.h"

#include "nibbleton/chains/hamburg/hamburgtrim/trim_layer.h"

namespace nibbleton::hamburg {
namespace {

struct Places {
  Vec2 inHead;  ///< Every stalk ends on one point, so the head stands on the board down to its last leaf.
  double headScale;
  Vec2 onBoard;
  Vec2 onPlate;
  double angle;
};

// Indexed by id less one. inHead is in the lettuce's coordinates, onBoard in the screen's and
// onPlate in the plate's.
constexpr std::array<Places, Leaf::kCount> kPlaces{{
    {.inHead = {240, 118}, .headScale = 1, .onBoard = {353, 205}, .onPlate = {63, 78}, .angle = 0},
    {.inHead = {180, 112}, .headScale = 1.1, .onBoard = {482, 210}, .onPlate = {169, 78}, .angle = -30},
    {.inHead = {300, 112}, .headScale = 1.1, .onBoard = {606, 204}, .onPlate = {92, 80}, .angle = 70},
    {.inHead = {148, 114}, .headScale = 1.25, .onBoard = {362, 138}, .onPlate = {142, 80}, .angle = 50},
    {.inHead = {332, 114}, .headScale = 1.25, .onBoard = {488, 136}, .onPlate = {108, 78}, .angle = -30},
    {.inHead = {240, 172}, .headScale = 1.5, .onBoard = {614, 140}, .onPlate = {126, 78}, .angle = 90},
}};
constexpr double kBoardScale = 0.6, kPlateScale = 0.3;
constexpr double kHeadroom = 130;

}  // namespace

void Leaf::onRender() {
  Prop::onRender();
  setPosition(kPlaces[id_ - 1].inHead).setScale(kPlaces[id_ - 1].headScale);
  Tools::setNodeName(*this, "leaves{}", id_);
}

void Leaf::drop() {
  const Places& places = kPlaces[id_ - 1];
  // The leaf must leave the head before it moves: onBoard is a screen position, and the head
  // removes itself after the last pull.
  Tools::changeParentInPlace(*this, layer_, 100);
  setScale(kBoardScale);
  line(
      together(moveTo(0.3, screen().at(places.onBoard)), rotateTo(0.3, places.angle)),
      [this] {
        // It falls at 100, in front of the head at 50, and rests at 15, just above the board at 5.
        setZ(15);
        layer_.addToBoard(*this);
      },
      wobble(0.05, 0.05));
}

void Leaf::allowDrag() {
  add<Drag>(Drag::Definition{
      .area = kOpaquePixels,
      .guide = &layer_.carryGuide(),
      .heldZ = 10000,
      .bounds = Rect{0, 0, screen().width, screen().height - kHeadroom},
      .jumpsToFinger = true,
      .homeTime = 0.1,
      .onMove =
          [this](Drag& drag) {
            if (!Tools::detectCollision(layer_.hitBox(), *this)) return;
            drag.settle();
            putOnHamburg();
          },
  });
}

void Leaf::putOnHamburg() {
  // Off the list at once, so the carry guide no longer picks a leaf that is being served.
  layer_.takeFromBoard(*this);
  const Vec2 place = kPlaces[id_ - 1].onPlate;
  line(
      together(scaleTo(0.1, kPlateScale * Waiter::kScale),
               jumpTo(0.3, layer_.hamburg().plate().toWorld(place), 200)),
      [this, place] {
        moveToParent(layer_.hamburg().plate(), 0);
        setPosition(place).setScale(kPlateScale);
      },
      jiggle(), [this] { layer_.isTakeOver(); });
}

}  // namespace nibbleton::hamburg
