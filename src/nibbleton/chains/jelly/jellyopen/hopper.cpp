#include "nibbleton/chains/jelly/jellyopen/hopper.h"

#include "names/jelly.h"
#include "nibbleton/chains/jelly/jellyopen/open_layer.h"
#include "sounds/jelly.h"

namespace nibbleton::jelly {

using namespace rig::gd_sg1;
namespace {

constexpr double kScale = 0.9, kScaleInCup = 0.65;
constexpr Vec2 kInCup{0, 10};
constexpr Vec2 kDrop{0, -120};
constexpr double kDropSpeed = 2;
/// The leap's curve passes this high over the drop point, first above the cup and then above the point.
constexpr double kArcOverCup = 110, kArcOverDrop = 80;

}  // namespace

Hopper::Hopper(OpenLayer& layer, Vec2 dropPoint, Side exit)
    : JellyBase({moves::gd_huxi}), layer_(layer), dropPoint_(dropPoint), exit_(exit) {}

void Hopper::onRender() {
  JellyBase::onRender();
  setVisible(false);
}

// It rises behind the cup's see-through wall, so it seems to come from inside.
void Hopper::leapFrom(Vec2 cup) {
  setVisible(true).setPosition(cup + kInCup).setScale(kScaleInCup);
  turnTo(exit_);
  play(moves::gd_tiao_kz);
  const Vec2 above{cup.x, dropPoint_.y + kArcOverCup}, beside{dropPoint_.x, dropPoint_.y + kArcOverDrop};
  line(together(bezierTo(0.55, above, beside, dropPoint_), scaleTo(0.55, kScale)), [this] { down(); });
}

void Hopper::down() {
  play(moves::gd_tiao_xl, [this] { greet(); }, {.speed = kDropSpeed});
  // It falls until the move touches down.
  line(moveBy(eventTime(moves::gd_tiao_xl, events::touchdown) / kDropSpeed, kDrop), effect(fx::plop),
       [this] { downParticle(); });
}

void Hopper::greet() {
  layer_.hellos().take(
      [this](Callback done) {
        line(delay(0.4), effect(fx::greet));
        play(moves::gd_zs, std::move(done));
      },
      [this] { walkOut(); });
}

void Hopper::walkOut() {
  layer_.guide().standby();
  walkOff(2, exit_);
  walkSound(1);
  plan(getWalkOneTime(), [this] { layer_.countGone(); });
}

}  // namespace nibbleton::jelly
