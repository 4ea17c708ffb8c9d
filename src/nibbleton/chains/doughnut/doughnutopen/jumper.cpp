/*
 * Takes a doughnut from its tap to its walk off the screen, each stage starting when the last has
 * ended. The layer hears of the tap at once and counts the doughnut as gone when the walk begins.
 */
#include "nibbleton/chains/doughnut/doughnutopen/jumper.h"

#include "names/doughnut.h"
#include "nibbleton/chains/doughnut/doughnutopen/open_layer.h"
#include "sounds/doughnut.h"

namespace nibbleton::doughnut {

using namespace rig::ttq_dh;

Jumper::Jumper(OpenLayer& layer, Definition definition)
    : DoughnutBase({moves::ttq_huxi}), layer_(layer), definition_(definition) {}

void Jumper::sayHi(Wave wave) {
  waveHand(wave);
  playEffect(fx::hi);
}

void Jumper::movementHandler(MoveEvent event, const std::string& move) {
  // A finished wave falls back to breathing; other moves are left to whoever played them.
  if (event == MoveEvent::complete && move.starts_with("ttq_huishou")) breath();
}

Claim Jumper::onTouchBegan(const Touch&) {
  // Comes first so that a second tap can't start another jump and count the doughnut twice.
  unbindTouch();
  playEffect(fx::tap);
  layer_.noteTapped(*this);
  play(moves::ttq_tiao_yb, [this] { jumpToFloor(); });
  return Claim::swallow;
}

void Jumper::jumpToFloor() {
  // Neighbours shout differently: ids 1 and 3 take shout 2, ids 2 and 4 take shout 1.
  line(playing(moves::ttq_tiaos2), effect(fx::jumpDown), effect(fx::happyShout[definition_.id % 2 + 1]),
       jumpBy(0.5, {0, -180}, 150), playing(moves::ttq_tiao_ld), squash({{{1.2, 0.9}, 0.1}, {{1, 1}, 0.4}}),
       [this] { walkOut(); });
}

void Jumper::walkOut() {
  // The tap stopped the calling, so it is started again for the doughnuts still waiting.
  layer_.openSayHelloTimer();
  layer_.countGone();
  // Out of the plate and into the layer, where walkZ ranks it against the other walkers.
  Tools::changeParentInPlace(*this, layer_, definition_.walkZ);
  walk(definition_.exit);
  line(
      delay(0.05), [this] { walkSound(); }, moveBy(1.8, towards(definition_.exit, screen().width / 2)),
      [this] { closeWalkSound(); });
}

}  // namespace nibbleton::doughnut
