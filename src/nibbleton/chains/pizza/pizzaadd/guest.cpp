/*
 * Walks a pizza on, hands its three slots to dropped toppings, and walks it off again. enter()
 * opens the slots on arrival, takeSlot() reserves one, and showIngredients() fills it and moves
 * the count towards isFinish(). out() ends by removing the pizza, so nothing may use it after
 * that.
 */
#include "nibbleton/chains/pizza/pizzaadd/guest.h"

#include "names/pizza.h"
#include "sounds/pizza.h"

namespace nibbleton::pizza {

using namespace rig::ps;
namespace {

constexpr Size kSlotSize{84, 84};
/// By kind. The last kind is each slot's own skin.
constexpr std::array kSkins{skins::ps1_xhs, skins::ps1_htc, skins::ps1_hlj, skins::ps1_mg, skins::ps1_x};

}  // namespace

void Guest::onRender() {
  PizzaBase::onRender();
  armature().setScale(1.5);
  changeFace();
}

// Higher ids walk faster, 520 a second for id 1 and 560 for id 2, so two that set off together do
// not move in step.
Action Guest::crossing() const {
  const double speed = 440 + 40 * (id() + 1);
  return moveBy(screen().width / speed, {screen().width, 0});
}

void Guest::enter(Vec2 stop, Callback arrived) {
  setPosition(stop - Vec2{screen().width, 0});
  play(moves::ps1_zou1);
  walkSound_.start(fx::walk);
  line(
      crossing(),
      [this] {
        turnTo(Side::left);
        play(moves::ps1_huxi);
        walkSound_.stop();
        freeSlots_ = {1, 2, 3};
      },
      std::move(arrived));
}

void Guest::out(Callback underWay) {
  play(moves::ps1_zou1);
  turnTo(Side::right);
  // The others leave to the footsteps of the next pair.
  if (id() > 4) walkSound_.start(fx::walk);
  line(delay(0.1), together(crossing(), sequence(delay(0.1), std::move(underWay))), removeSelf());
}

Seconds Guest::happy() {
  happyVoice_.stop();
  const bool kicks = id() == 3 || id() == 4;
  playEffect(kicks ? fx::kickLaugh : fx::twistLaugh);
  return kicks ? 2 * play(moves::ps1_tw1) : play(moves::ps1_tw2);
}

std::optional<int> Guest::takeSlot(const Rect& area) {
  for (const int slot : freeSlots_) {
    if (!Rect::around(slotPosition(slot), kSlotSize).intersects(area)) continue;
    // Erasing inside the loop works only because the method returns before the iterator is used
    // again.
    std::erase(freeSlots_, slot);
    return slot;
  }
  return std::nullopt;
}

void Guest::showIngredients(int slot, int kind) {
  const PizzaTopping topping{slotBone(slot), kind > std::ssize(kSkins) ? slotBone(slot) : kSkins[kind - 1]};
  putOn(topping);
  // The old count is the index and the new one picks the sound: the first topping of id 1 goes to
  // place 0 and plays tickled[2].
  toppings_.at(hasFinishNum_++) = topping;
  playInTurn({moves::ps1_ttfk, moves::ps1_huxi});
  happyVoice_.restart(fx::tickled[id() + hasFinishNum_]);
}

}  // namespace nibbleton::pizza
