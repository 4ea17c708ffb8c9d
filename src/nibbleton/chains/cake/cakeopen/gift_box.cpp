/*
 * Shows the box as separate pieces that have to move as one: the front is this node, the back is a
 * child, and the shadow lies on the layer so that it stays on the table while the box falls.
 * Squashes and stretches are therefore given to box and shadow alike. release() splits the box
 * around its content.
 */
#include "nibbleton/chains/cake/cakeopen/gift_box.h"

#include "names/cake.h"
#include "sounds/cake.h"

namespace nibbleton::cake {
namespace {

constexpr double kDropHeight = 720;
constexpr Vec2 kRearCover{151, 197}, kShadow{482, 18};
// The deepest place inside the box, so the content goes in front of the back wall.
constexpr int kInsideZ = -10;
// On the layer.
constexpr int kShadowZ = 9, kBackZ = 10, kContentZ = 15;

Action elastic() {
  return sequence(scaleTo(0.1, {0.9, 1.1}), scaleTo(0.08, 1), scaleTo(0.07, {1.2, 0.8}), scaleTo(0.07, 1),
                  scaleTo(0.07, {0.9, 1.1}), eased(Ease::bounceOut, scaleTo(0.1, 1)));
}

}  // namespace

void GiftBox::onRender() {
  Prop::onRender();
  setAnchor({0.5, 0}).setPosition(rest_ + Vec2{0, kDropHeight});
  rearCover_ = addAt<Sprite>(kInsideZ, pictures::open_box_4).setPosition(kRearCover);
  shadow_ = parent()->addAt<Sprite>(kShadowZ, pictures::open_shadow);
  shadow_->setAnchor({0.5, 0}).setPosition(screen().at(kShadow)).setVisible(false);
}

void GiftBox::drop(Callback settled) {
  line(
      moveBy(0.2, {0, -kDropHeight}), [this] { land(); }, thump(0.2), std::move(settled));
}

void GiftBox::land() {
  playEffect(fx::land);
  setScale(1);  // The lid may have been pulled on the way down.
  shadow_->setVisible(true).line(scaleTo(0.08, {1.2, 1}), scaleTo(0.08, 1), scaleTo(0.07, {0.8, 1}),
                                 scaleTo(0.07, 1), scaleTo(0.07, {1.2, 1}), scaleTo(0.07, 1));
}

void GiftBox::stretch(double pull) {
  // A pull of 0.5 makes the box 1.1 times as tall and its shadow 1.05 times.
  setScale({1, 1 + 0.2 * pull});
  shadow_->setScale({1, 1 + 0.1 * pull});
}

void GiftBox::springBack() {
  run(bounceBack());
  shadow_->run(bounceBack());
}

void GiftBox::elasticAct() {
  run(elastic());
  shadow_->run(elastic());
}

void GiftBox::release(Node& content) {
  Tools::changeParentInPlace(content, *parent(), kContentZ);
  Node& back = parent()->addAt<Node>(kBackZ).setSize(size()).setAnchor(anchor()).setPosition(position());
  Tools::changeParent(*rearCover_, back);
  back.run(elastic());
  elasticAct();
}

}  // namespace nibbleton::cake
