/*
 * Takes a cookie out of the box: a tap calls `takeOff`, and `fly`, `land`, the greeting and
 * `walkOut` follow, one starting as the one before ends. The layer hears of it twice, through
 * `countTapped` at the tap and `countGone` during the walk. `land` goes through the layer's shared
 * `hellos`, so cookies tapped close together greet in turn.
 */
#include "nibbleton/chains/cookies/cookiesopen/lodger.h"
#include "names/cookies.h"

#include "nibbleton/chains/cookies/cookiesopen/open_layer.h"
#include "sounds/cookies.h"

namespace nibbleton::cookies {

using namespace rig::bgn_guge;
namespace {

constexpr double kBrittleScale = 1.2, kRoundScale = 1.1;
constexpr double kJumpHeight = 150;
constexpr double kStride = 280;
constexpr int kOutZ = 4;  // In front of those still in the box.

}  // namespace

Lodger::Lodger(OpenLayer& layer, int no, const Slot& slot)
    : CookiesBase({.no = no}), layer_(layer), slot_(slot) {}

void Lodger::onRender() {
  CookiesBase::onRender();
  setPosition(screen().at(slot_.stand)).setScale(isBrittle() ? kBrittleScale : kRoundScale).setVisible(false);
  Tools::setNodeName(*this, "cookies{}", slot_.no);
}

void Lodger::push() { playInTurn({prefixed(moves::tui), prefixed(moves::tuiw), prefixed(moves::huxi)}); }

void Lodger::greet(Callback then) {
  animalPlay(moves::zhaoshou, std::move(then));
  playEffect(fx::greeting[slot_.no]);
}

void Lodger::awaitTap() {
  bindPress([this] { takeOff(); });
}

void Lodger::takeOff() {
  // Unbinding comes first, so that a second tap cannot count the cookie again.
  unbindTouch();
  layer_.countTapped(*this);
  playEffect(fx::landWhole);
  playEffect(fx::jumpOut);
  animalPlay(moves::qt, [this] { fly(); }, {.speed = isBrittle() ? 2.0 : 1.0});
}

void Lodger::fly() {
  setZ(kOutZ);
  animalPlay(moves::kz, [this] { animalPlay(moves::ld, [this] { land(); }); });
  // The jump lasts exactly as long as `kz`, so `ld` begins as the cookie touches down.
  run(jumpTo(getBoneTime(moves::kz), screen().at(slot_.landing), kJumpHeight));
}

void Lodger::land() {
  layer_.hellos().take([this](Callback done) { greet(std::move(done)); }, [this] { walkOut(); });
}

void Lodger::walkOut() {
  walkOff(slot_.cycles, slot_.exit, kStride);
  walkSound(slot_.cycles - 1);
  // Two cycles report after half a `zou`, three after one and a half.
  plan((slot_.cycles - 1.5) * getBoneTime(moves::zou), [this] { layer_.countGone(); });
}

}  // namespace nibbleton::cookies
