/*
 * Drops the sweet jar onto the table and turns presses on it into events for the layer. Presses
 * count from the landing on: the first throws the lid off, and each later one rattles the jar and
 * asks the layer for a lollipop.
 */
#include "nibbleton/chains/lollipop/lollipopopen/jar.h"

#include "names/lollipop.h"
#include "nibbleton/chains/lollipop/lollipopopen/open_layer.h"
#include "sounds/lollipop.h"

namespace nibbleton::lollipop {

using namespace rig::bbt_dh;
namespace {

constexpr double kScale = 0.9;
constexpr Vec2 kDrop{0, -720};
constexpr Vec2 kLidAboveMouth{0, 17}, kShadeOffset{0, -38};
constexpr HitArea kWithLid{.rectFactor = {1, 1.15}, .rectOffset = {0, 25}};

}  // namespace

void Jar::onRender() {
  Prop::onRender();
  setAnchor({0.5, 0.2}).setScale(kScale);
  // At -10 the back lies behind the lollipops, which are added at -5 and rise to -2 for their
  // jump.
  addAt<Sprite>(-10, pictures::lollipopopen_box2).setPosition(middle());
  lid_ = add<Sprite>(pictures::lollipopopen_lid).setPosition(kMouth + kLidAboveMouth);
}

void Jar::enter() {
  layer_.add<Sprite>(pictures::lollipopopen_shade)
      .setPosition(position() + kShadeOffset)
      .setOpacity(0)
      .run(fadeIn(0.5));
  // Lifts the jar by 720 first, so that the fall of 720 ends where it was placed.
  shift(-kDrop);
  line(eased(Ease::in, moveBy(0.5, kDrop)), effect(fx::jarLands), thump(0.08), [this] {
    bindPress([this] { knock(); }, kWithLid);
    layer_.guide().standby();
  });
}

void Jar::knock() {
  layer_.guide().stopStandby();
  // A quick second knock can cut a wobble short, so the scale is set back before the next one
  // starts.
  stopAllActions();
  setScale(kScale).run(wobble(0.04, 0.08));
  if (!isOpen()) return throwLid();
  playEffect(fx::jarRattle);
  layer_.jump();
}

void Jar::throwLid() {
  // Empties lid_ at once, so isOpen() is already true while the lid still flies and the next knock
  // releases a lollipop.
  Sprite& lid = *std::exchange(lid_, nullptr);
  playEffect(fx::lidOff);
  lid.line(rotateBy(0.08, -8), rotateBy(0.1, 14), rotateBy(0.08, -6),
           together(jumpBy(0.7, {360, 520}, 120), rotateBy(0.7, 200), sequence(delay(0.5), fadeOut(0.2))),
           removeSelf());
  layer_.guide().standby();
}

}  // namespace nibbleton::lollipop
