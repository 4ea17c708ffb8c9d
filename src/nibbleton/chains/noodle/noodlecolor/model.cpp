/*
 * Brings a noodle to its place, sets a canvas there for its body, and walks it off once that is
 * painted. The canvas starts the second half itself through onFinish. From there the picture is
 * saved, the noodle takes its finished look and celebrates, and the end of that move sends it
 * away.
 */
#include "nibbleton/chains/noodle/noodlecolor/model.h"

#include "names/noodle.h"
#include "nibbleton/chains/noodle/noodlecolor/dye_layer.h"
#include "sounds/noodle.h"

namespace nibbleton::noodle {

using namespace rig::mt_j_dh;
namespace {

constexpr double kWayIn = 800, kExitX = 1200, kWalkSpeed = 400;
constexpr Seconds kWalkInTime = 2;
/// From the noodle's position to its body's, at rest.
constexpr Vec2 kBody{0, 5.5};
constexpr Vec2 kSparkle{137, 140};
constexpr int kCheckPoints = 58, kBodyZ = 1000, kFinishedZ = 10, kSparkleZ = 1000;
/// The only one that is heard leaving.
constexpr int kLastId = 5;

}  // namespace

void Model::walkIn(Vec2 place, Seconds wait) {
  setPosition(place - Vec2{kWayIn + screen().xOffset, 0});
  play(moves::jmt_zou);
  line(delay(wait), moveTo(kWalkInTime, place), [this] { startDraw(); });
}

void Model::startDraw() {
  stopFootsteps();
  playBreathAction();
  canvas_ = layer_.loadPart({.image = pictures::color_jmt_st,
                             .position = position() + kBody,
                             .checkPoints = kCheckPoints,
                             .z = kBodyZ,
                             .onFinish = [this] { changeImg(); }});
  // Its body has to come to rest from the walk before it matches the canvas.
  plan(0.15, [this] { hideBone(kBodyBone); });
}

void Model::changeImg() {
  playBreathAction();
  layer_.shotAndSave(getSaveName(), *canvas_);
  // The save works on the canvas and happy hides it, so the save comes first, with 0.1 s between
  // them. The layer is told without waiting for that.
  plan(0.1, [this] { happy(); });
  layer_.countFinished();
}

void Model::happy() {
  changeFinishPart();
  canvas_->hidePart();
  // From now on it is below the canvases, which lie at 1000, so it passes behind noodles that are
  // still being painted.
  setZ(kFinishedZ);
  addParticles(*this, "particle/pefert.plist", kSparkle, kSparkleZ).setScale(0.6);
  playEffect(fx::painted);
  playEffect(anyOf(fx::laugh));
  play(moves::jmt_kx, [this] { walkOut(); });
}

void Model::walkOut() {
  play(moves::jmt_zou);
  if (id_ == kLastId) {
    walkSound();
    playEffect(anyOf(fx::chuckle));
  }
  const Vec2 exit = offScreen(*this, Side::right, screen().at({kExitX, y()}));
  // The time follows from the distance: 800 to go takes 2 s.
  line(moveTo((exit.x - x()) / kWalkSpeed, exit), removeSelf());
  layer_.countGone(*this);
}

}  // namespace nibbleton::noodle
