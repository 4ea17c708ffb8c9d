/*
 * Leads the patties through grilling, seasoning and serving, and moves on by counts that the
 * patties and bottles drive. A full grill sends the hamburger away and brings the tray; the second
 * finished seasoning clears the tray and calls the hamburger back; the fourth patty served ends
 * the scene. Patties are draggable only after allowGrilling() or allowServing(), each called when
 * the hamburger has walked in.
 */
#include "nibbleton/chains/hamburg/hamburgbbq/bbq_layer.h"

#include "names/hamburg.h"
#include "nibbleton/chains/hamburg/hamburgbbq/bottle.h"
#include "nibbleton/chains/hamburg/hamburgbbq/meat.h"
#include "sounds/hamburg.h"

namespace nibbleton::hamburg {
namespace {

constexpr Vec2 kMachine{315.1, 217.8}, kSmoke{355, 330};
constexpr std::array<Vec2, 4> kDotted{{{269.3, 307.1}, {437.5, 307.7}, {275.2, 175.2}, {439.6, 176.3}}};
/// Two tidy rows, the front one a little lower: scattered across the plate, they lay on one another as a
/// jumble.
constexpr std::array<Vec2, 4> kPlateSlots{{{95, 80}, {139, 80}, {95, 63}, {139, 63}}};
constexpr Vec2 kHamburg{753.9, 267.1};
constexpr Vec2 kTray{875.9, 228.2}, kTopBottle{879, 360}, kNextBottle{0, -130};
constexpr int kSeasonings = 2;
constexpr double kSprinkleReach = 130;

}  // namespace

void BbqLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::bbq_bg);
  add<Sprite>(pictures::bbq_machine).setPosition(screen().at(kMachine));
  addParticles(*this, "particle/kaosmoke.plist", screen().at(kSmoke), 1);
  for (const auto& [no, place] : numbered(kDotted)) {
    dotted_.emplace_back(add<Sprite>(pictures::bbq_dotted).setPosition(screen().at(place)).setScale(0.9));
    // Numbers count from 1, so place `no` belongs to dotted_[no - 1].
    places_.add({no, screen().at(place)});
  }
  hamburg_ = add<Waiter>(Waiter::Definition{
      .id = 2, .stop = screen().at(kHamburg), .side = Side::right, .way = 500, .laugh = fx::walkLaugh[2]});
  for (const auto& [id, slot] : numbered(kPlateSlots)) {
    // The id is also the z order, so patties 3 and 4 of the front row cover those behind.
    auto& meat = hamburg_->plate().addAt<Meat>(id, *this);
    Tools::setNodeName(meat.setPosition(slot), "meat{}_1", id);
    meats_.emplace_back(meat);
  }
}

void BbqLayer::onEnterTransitionFinish() {
  hamburg_->walkIn([this] { playVoice(voice::grillPatties); },
                   [this] {
                     for (const Ref<Meat>& meat : meats_) meat->allowGrilling();
                   });
}

std::optional<Vec2> BbqLayer::takePlace(Vec2 position) {
  const auto no = places_.take(position);
  if (!no) return std::nullopt;
  // Checked after the take, so the patty that fills the last place sends the hamburger off; the
  // tray comes only when it is out.
  if (places_.free().empty()) hamburg_->walkOut(1, [this] { loadUI(); });
  // The mark is faded, not removed, because its position is still what the patty is given.
  dotted_[*no - 1]->run(fadeOut(0.2));
  return dotted_[*no - 1]->position();
}

void BbqLayer::loadUI() {
  ui_ =
      addAt<SlidingTray>(55, SlidingTray::Definition{.image = pictures::bbq_ui, .rest = screen().at(kTray)});
  line(delay(0.5), say(voice::seasoning));
  std::array kinds{1, 2, 3};
  random().shuffle(kinds);
  for (const auto& [row, kind] : numbered(kinds)) {
    // Rows stand at heights 360, 230 and 100, and pop in after 0.5, 0.75 and 1 s.
    auto& bottle = addAt<Bottle>(60, *this, kind, screen().at(kTopBottle + kNextBottle * (row - 1)));
    Tools::setNodeName(bottle, "pen{}", row);
    bottle.appear(0.5 + 0.25 * (row - 1));
    pens_.emplace_back(bottle);
  }
}

Meat* BbqLayer::meatUnder(Vec2 position) const {
  const auto away = [position](const Ref<Meat>& meat) { return distance(meat->position(), position); };
  // The minimum needs at least one patty, which onRender() provides. Reach is tested on the
  // nearest alone, and a distance of exactly 130 is out.
  const Ref<Meat> nearest = std::ranges::min(meats_, {}, away);
  return away(nearest) < kSprinkleReach ? nearest.get() : nullptr;
}

void BbqLayer::countSeasoning(int kind) {
  playEffect(fx::sparkle);
  // All patties get this seasoning in full, including those the bottle never passed over.
  for (const Ref<Meat>& meat : meats_) meat->finishSeasoning(kind);
  if (++seasoningNum_ == kSeasonings) endSeasoning();
}

void BbqLayer::endSeasoning() {
  // Puts each bottle upright in its place first, so that a carried one leaves with the tray. This
  // can run inside the tick of the bottle that has just finished.
  for (const Ref<Bottle>& bottle : pens_) bottle->reset();
  ui_->outWith(pens_);
  hamburg_->walkIn({}, [this] {
    for (const Ref<Meat>& meat : meats_) meat->allowServing();
  });
}

Vec2 BbqLayer::takePlateSlot() {
  if (++putDownNum_ == std::ssize(kPlateSlots)) {
    // The last patty is still on its way when it gets its slot, so the hamburger waits until it
    // has been put down.
    plan(Meat::kServingTime + 0.2,
         [this] { hamburg_->walkOut(1, [this] { Tools::whiteEnterScene(after<"hamburgbbq">, *this); }); });
  }
  // The count has already gone up: the first call gives slot 0, at {95, 80}.
  return kPlateSlots[putDownNum_ - 1];
}

}  // namespace nibbleton::hamburg
