/*
 * Takes a patty from the plate to the grill and back, with one drag for each way. Dropped within
 * reach of a free place, it sears and turns over; bottles then raise the opacity of its specks;
 * finally it is offered to the hamburger, both while carried and when let go. The layer hands out
 * the places and slots.
 */
#include "nibbleton/chains/hamburg/hamburgbbq/meat.h"

#include "names/hamburg.h"
#include "nibbleton/chains/hamburg/hamburgbbq/bbq_layer.h"
#include "nibbleton/chains/hamburg/hamburgbbq/bottle.h"
#include "sounds/hamburg.h"

namespace nibbleton::hamburg {
namespace {

constexpr double kPlateScale = 0.5;
constexpr int kGrillZ = 5, kHeldZ = 100;
constexpr Color kSeared = Color::hex(0xc9a583);
/// A patty carried this near the hamburger is taken from the finger; one that is let go may be further off.
constexpr double kHandReach = 150, kDropReach = 240;

}  // namespace

void Meat::onRender() {
  Prop::onRender();
  setScale(kPlateScale);
  for (int kind = 1; kind <= Bottle::kKinds; ++kind) {
    // One invisible layer of specks for each kind, stored so that kind 1 is at index 0.
    specks_.emplace_back(
        add<Sprite>(fmt::format("hamburg/bbq/specks{}.png", kind)).setPosition(middle()).setOpacity(0));
  }
}

void Meat::allowGrilling() {
  add<Drag>(Drag::Definition{
      .area = {.rectFactor = {1.3, 1.5}, .rectOffset = {0, 10}},
      .heldScale = 1,
      .heldZ = kHeldZ,
      .heldIn = layer_,
      .homeTime = 0.2,
      .onDrop =
          [this](Drag& drag) {
            const auto place = layer_.takePlace(position());
            // The drag is settled only once a place is granted; without one the patty stays in its
            // hands.
            if (!place) return;
            drag.settle();
            grill(*place);
          },
  });
}

void Meat::grill(Vec2 place) {
  // The picture changes while the patty is squashed to a tenth of its height, which hides the
  // swap. White clears the sear tint, which would otherwise colour the new picture too.
  const Action turnOver = sequence(
      scaleTo(0.2, {1.15, 0.1}), [this] { setImage(pictures::bbq_meat2).setColor(kWhite); }, scaleTo(0.2, 1));
  // The patty drops to kGrillZ only after it has moved, so it passes above those already lying
  // there.
  line(
      moveTo(0.12, place), effect(fx::onGrill), effect(fx::sizzle), [this] { setZ(kGrillZ); },
      particles("particle/spatter.plist", middle()),
      together(repeat(4, wobble(0.04, 0.1)), tintTo(1.2, kSeared)), effect(fx::turnOver),
      together(jumpBy(0.4, {}, 70), turnOver), jiggle());
}

void Meat::season(int kind, double part) {
  Sprite& specks = *specks_[kind - 1];
  // `part` is a share of full opacity, added to what is there: 0.5 adds about 127.
  specks.setOpacity(specks.opacity() + 255 * part);
}

void Meat::finishSeasoning(int kind) {
  season(kind, 1);
  addParticles(*this, "particle/cherry.plist", middle());
}

void Meat::allowServing() {
  add<Drag>(Drag::Definition{
      .heldZ = kHeldZ,
      .homeTime = 0.2,
      .onMove = [this](Drag& drag) { offer(drag, kHandReach); },
      .onDrop = [this](Drag& drag) { offer(drag, kDropReach); },
  });
}

void Meat::offer(Drag& drag, double reach) {
  if (distance(position(), layer_.hamburg().position()) >= reach) return;
  // Settled before the slot is taken, since each takePlateSlot() call uses one up and a patty may
  // take only one.
  drag.settle();
  const Vec2 slot = layer_.takePlateSlot();
  // The flight ends at the plate's scale times the hamburger's, so that nothing jumps when the
  // patty moves into the plate and inherits the latter.
  line(
      together(jumpTo(0.3, layer_.hamburg().plate().toWorld(slot), 80),
               scaleTo(0.3, kPlateScale * Waiter::kScale)),
      effect(fx::setInPlace),
      [this, slot] {
        moveToParent(layer_.hamburg().plate(), 0);
        // Position and scale now count in the plate's own space, so both are set again.
        setPosition(slot).setScale(kPlateScale);
      },
      jiggle());
}

}  // namespace nibbleton::hamburg
