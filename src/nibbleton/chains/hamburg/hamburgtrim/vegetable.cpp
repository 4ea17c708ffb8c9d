/*
 * Holds the six leaves of the lettuce and drops one for each long enough pull downward. index_ is
 * the next leaf to go; after the sixth, touches end and the layer is told to move the board.
 */
#include "nibbleton/chains/hamburg/hamburgtrim/vegetable.h"

#include "nibbleton/chains/hamburg/hamburgtrim/trim_layer.h"
#include "sounds/hamburg.h"

namespace nibbleton::hamburg {
namespace {

constexpr Size kSize{480, 370};
constexpr double kScale = 0.7;
constexpr double kShortestPull = 20;

}  // namespace

void Vegetable::onRender() {
  Group::onRender();
  setSize(kSize).setAnchor({0.5, 0.5}).setScale(kScale).bindTouch();
  Tools::setNodeName(*this, "vegetable");
  // Leaf 1 gets z 9 and leaf 6 gets z 4, so tearing by rising id takes the top leaf first.
  for (int id = 1; id <= Leaf::kCount; ++id) leaves_.emplace_back(addAt<Leaf>(10 - id, layer_, id));
}

Follow Vegetable::onTouchMoved(const Touch& touch) {
  if (-touch.travel().y <= kShortestPull) return Follow::keep;
  layer_.pullGuide().stopStandby();
  dropToBoard();
  return Follow::stop;
}

void Vegetable::onTouchEnded(const Touch&) { layer_.pullGuide().standby(); }

void Vegetable::dropToBoard() {
  playEffect(fx::pick);
  squash_.stop();
  squash_ = setScale(kScale).run(
      squash({{{1.05, 0.95}, 0.05}, {{0.95, 1.05}, 0.05}, {{1.05, 0.95}, 0.05}, {{1, 1}, 0.05}}));
  leaves_[index_]->drop();
  if (++index_ < Leaf::kCount) return layer_.pullGuide().standby();
  unbindTouch();
  // Longer than a leaf's fall of 0.3 seconds, so the last one is on the board's list before the
  // board moves.
  line(
      delay(0.45), [this] { layer_.moveBoardToRight(); }, removeSelf());
}

}  // namespace nibbleton::hamburg
