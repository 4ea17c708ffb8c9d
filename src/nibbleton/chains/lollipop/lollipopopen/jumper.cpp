/*
 * Takes one lollipop out of the jar and off the stage in a chain of callbacks: jump(), leap(),
 * land(), greet() and walkOut(), each started by the end of the one before. The layer cheers,
 * takes turns with the greetings and counts those that have gone.
 */
#include "nibbleton/chains/lollipop/lollipopopen/jumper.h"

#include "names/lollipop.h"
#include "nibbleton/chains/lollipop/lollipopopen/jar.h"
#include "nibbleton/chains/lollipop/lollipopopen/open_layer.h"
#include "sounds/lollipop.h"

namespace nibbleton::lollipop {

using namespace rig::bbt_dh;
namespace {

// By id.
constexpr std::array<Vec2, 6> kJumpPos{
    {{755.3, 279.1}, {836.7, 214.2}, {756.2, 142.6}, {201.6, 270.9}, {138.7, 214.2}, {173.2, 150.1}}};

}  // namespace

Jumper::Jumper(OpenLayer& layer, int id)
    : LollipopBase({.animName = moves::bbt_hx2, .id = id, .walksPlain = true}), layer_(layer) {}

void Jumper::onRender() {
  LollipopBase::onRender();
  setScale(0.7);
  hideShade();
  hideTrimmings();
  turnTo(exit());
}

void Jumper::jump() {
  // In front of the lollipops that still lie at -5.
  setZ(-2);
  line(perform(moves::bbt_tiao1), playing(moves::bbt_tiao2),
       together(moveTo(0.2, Jar::kMouth), rotateTo(0.2, 0)), [this] { leap(); });
}

void Jumper::leap() {
  layer_.cheer();
  playEffect(fx::flyOut);
  // Changes from the jar to the layer before the jump, since the landing point is given for the
  // screen and not for the jar.
  Tools::changeParentInPlace(*this, layer_, id());
  line(jumpTo(0.6, screen().at(kJumpPos[id() - 1]), 350), [this] { land(); });
}

void Jumper::land() {
  addParticles(*this, "particle/bbtld.plist", {90, 20}, 1000);
  showBone(bones::bbt_ty);
  play(moves::bbt_tiao3, [this] { greet(); });
}

void Jumper::greet() {
  layer_.greet([this](Callback done) { play(moves::bbtcz_dzh, std::move(done)); }, [this] { walkOut(); });
}

void Jumper::walkOut() {
  walk(3, exit(), 300);
  walkSound(1);
  // Counts half a hop into the walk, without waiting for the lollipop to leave the screen.
  plan(getWalkOneTime() / 2, [this] { layer_.countGone(); });
}

}  // namespace nibbleton::lollipop
