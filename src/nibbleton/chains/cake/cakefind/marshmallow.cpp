/*
 * Plays a marshmallow's escape: a take-off, a hop down by its place's `drop`, a landing, and a run
 * off the screen. The stages follow one another in a single line of actions, whose end starts the
 * run.
 */
#include "nibbleton/chains/cake/cakefind/marshmallow.h"

#include "names/cake.h"
#include "nibbleton/chains/cake/cakefind/find_layer.h"
#include "nibbleton/chains/cake/cakefind/fruit.h"

namespace nibbleton::cake {

using namespace rig::mianhuatang;
namespace {

constexpr double kScale = 1.3, kHopHeight = 100;
constexpr double kRunLeft = -580, kRunRight = 480;
/// Enough to bring it in front of its own fruit.
constexpr int kForward = 5;

}  // namespace

void Marshmallow::onRender() {
  BehindFruit::onRender();
  setPosition(screen().at(fruit_->place().marshmallow.at)).setScale(kScale);
  Tools::setNodeName(*this, "marshmallow");
}

void Marshmallow::comeOut() {
  // The layer tilted it by 20 or -25 degrees; from here on it moves upright.
  setRotation(0);
  const Seconds hop = getAnimationTime(moves::mht_tiao) / 2;
  line(perform(moves::mht_zbtiao), playing(moves::mht_tiao),
       together(jumpBy(hop, {0, -fruit_->place().drop}, kHopHeight),
                sequence(delay(hop / 2), [this] { setZ(z() + kForward); })),
       perform(moves::mht_luodi), [this] { out(); });
}

void Marshmallow::out() {
  layer_.explainMarshmallow();
  const bool left = x() <= screen().centre().x;
  armature().setMirrored(left);
  play(moves::mht_pao);
  // The run is measured from the landing point: from x 290 it aims at -290.
  const Vec2 end = position() + Vec2{left ? kRunLeft : kRunRight, 0};
  line(moveTo(2, offScreen(*this, left ? Side::left : Side::right, end)), removeSelf());
}

}  // namespace nibbleton::cake
