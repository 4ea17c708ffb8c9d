/*
 * Serves six pizzas in pairs, which the child tops by dragging ingredients from a plate. A pair's
 * arrival brings the plate, each drop looks for a slot, and a finished pizza is counted. The
 * second of a pair sends plate and guests away, and the departure of the first guest brings the
 * next pair. hasFinishPizzaNum_ steers all of this: the numbering, the end of a pair and the
 * finale, which receives the toppings gathered in pizzasData_.
 */
#include "nibbleton/chains/pizza/pizzaadd/add_layer.h"

#include "names/pizza.h"
#include "nibbleton/chains/pizza/kinds.h"
#include "nibbleton/chains/pizza/pizzaadd/guest.h"
#include "sounds/pizza.h"

namespace nibbleton::pizza {

using namespace rig::ps;
namespace {

constexpr std::array<Vec2, 2> kStops{{{176, 229}, {460, 229}}};
constexpr int kPizzas = 6;

constexpr Vec2 kPlate{777, 98};
constexpr Vec2 kPlateTravel{360, 0};
// By kind.
constexpr std::array<Vec2, kKinds> kOnPlate{
    {{152, 141}, {252, 91}, {195, 198}, {283, 225}, {368, 115}, {367, 190}}};
/// The middle of a topping must touch a slot.
constexpr Vec2 kDropShare{0.3, 0.3};

constexpr Seconds kFinaleWait = 3.25;
constexpr int kTableZ = 10, kSparkleZ = 900, kCarriedZ = 1000;

Action slideTo(Vec2 position) { return eased(Ease::elasticOut, moveTo(0.8, position), 0.8); }

Rect carryBounds(const Screen& screen) {
  // The two corners are turned into an origin and a size. With no offsets and a height of 640, the
  // top is the smaller of 520 and 517, so the area is 882 wide and 472 high.
  constexpr Vec2 kLowest{33, 45};
  const Vec2 highest{915 + screen.xOffset, screen.height - 120};
  return {kLowest.x, kLowest.y, highest.x - kLowest.x, std::min(highest.y, 517 + screen.yOffset) - kLowest.y};
}

}  // namespace

void AddLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::add_bg);
  loadPizza(1);
}

void AddLayer::loadPizza(int firstId) {
  // The list must be empty first, because its size numbers the guests: a firstId of 3 gives 3 and
  // then 4.
  pizzas_.clear();
  for (const Vec2 stop : kStops) {
    auto& pizza = addAt<Guest>(kTableZ, firstId + int(pizzas_.size()));
    pizza.enter(screen().at(stop), [this] { loadPlate(); });
    pizzas_.emplace_back(pizza);
  }
}

void AddLayer::loadPlate() {
  // Both guests call this when they arrive, and only the first call brings a plate.
  if (plate_) return;
  const Vec2 rest = screen().at(kPlate);
  plate_ = addAt<Sprite>(kTableZ, pictures::plate).setScale(0.7).setPosition(rest);
  plate_->setPosition(offScreen(*plate_, Side::right, rest + kPlateTravel));
  // The kind, counted from 1, also serves as the picture's number and as the depth on the plate.
  for (const auto& [kind, place] : numbered(kOnPlate)) loadIngredient(kind, place);
  plate_->line(slideTo(rest), [this] { guide_.standby(); });
}

void AddLayer::loadIngredient(int kind, Vec2 place) {
  auto& ingredient = plate_->addAt<Sprite>(kind, fmt::format("pizza/add/ingredients/{}.png", kind));
  ingredient.setPosition(place);
  // The first number is the pair's: 0 finished pizzas give 1, 2 give 2 and 4 give 3.
  Tools::setNodeName(ingredient, "ingredient{}_{}", hasFinishPizzaNum_ / 2 + 1, kind);
  ingredient.add<Drag>(Drag::Definition{.heldZ = kCarriedZ,
                                        .heldIn = *this,
                                        .bounds = carryBounds(screen()),
                                        .jumpsToFinger = true,
                                        .homeScale = 1,
                                        .homeTime = 0.05,
                                        .onTake = [this](Drag&) { guide_.stopStandby(); },
                                        .onDrop = [this, kind](Drag& drag) { drop(drag, kind); }});
  ingredients_.emplace_back(ingredient);
}

void AddLayer::drop(Drag& drag, int kind) {
  for (const Ref<Guest>& pizza : pizzas_) {
    // The first pizza that offers a slot takes the topping, and the return keeps a second pizza
    // from taking it too. If neither does, the drag is not settled.
    if (const auto slot = pizza->takeSlot(Tools::collisionBox(drag.item(), kDropShare))) {
      drag.settle();
      return putOnPizza(drag.item(), kind, *pizza, *slot);
    }
  }
}

void AddLayer::putOnPizza(Node& ingredient, int kind, Guest& pizza, int slot) {
  // Forgotten at once, although the sprite lives on until it has snapped into place and removed
  // itself.
  std::erase_if(ingredients_, [&](const Ref<Sprite>& other) { return other.get() == &ingredient; });
  const Vec2 place = pizza.slotPosition(slot);
  plan(0.1, [this, place] { addParticles(*this, "particle/cherry.plist", place, kSparkleZ); });
  ingredient.line(snapTo(place), effect(fx::setInPlace),
                  weakly(pizza,
                         [this, &pizza, slot, kind] {
                           // The pizza shows its own copy before the loose sprite is removed, so
                           // the topping doesn't blink. The guide's wait starts before the count,
                           // because a finished pair stops it again in endPair.
                           pizza.showIngredients(slot, kind);
                           guide_.standby();
                           if (pizza.isFinish()) countFinished(pizza);
                         }),
                  removeSelf());
}

void AddLayer::countFinished(const Guest& pizza) {
  // Filled in the order of finishing, from index 0. The count has already gone up when the tests
  // below read it.
  pizzasData_.pizzas.at(hasFinishPizzaNum_++) = pizza.toppings();
  if (hasFinishPizzaNum_ % 2 == 0) endPair();
  if (hasFinishPizzaNum_ == 2) playVoice(voice::delicious);
  if (hasFinishPizzaNum_ < kPizzas) return;
  game().readyFinale(after<"pizzaadd">);
  // readyFinale runs 3.25 seconds ahead of the finale itself, while the last pair is still being
  // sent off.
  plan(kFinaleWait, [this] { game().enterFinale(after<"pizzaadd">, pizzasData_); });
}

void AddLayer::endPair() {
  guide_.stopStandby();
  plate_->line(slideTo(offScreen(*plate_, Side::right, plate_->position() + kPlateTravel)), removeSelf());
  for (const Ref<Guest>& pizza : pizzas_) {
    // Only the first guest may call the next pair, or it would be loaded twice. After two pizzas
    // it loads numbers 3 and 4, and after the sixth nothing follows.
    const bool callsNextPair = pizza == pizzas_.front() && hasFinishPizzaNum_ < kPizzas;
    // Each guest leaves when its own happy() time is over, so the two may go at different moments.
    pizza->plan(pizza->happy(), [this, pizza, callsNextPair] {
      pizza->out([this, callsNextPair] {
        if (callsNextPair) loadPizza(hasFinishPizzaNum_ + 1);
      });
    });
  }
}

}  // namespace nibbleton::pizza
