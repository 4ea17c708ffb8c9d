/*
 * Runs the scene as a chain of callbacks: the opened box loads the first cut, each finished cut
 * parts the slices and loads the next, and the last one makes the slices tappable. A tap swaps the
 * flat slice for a Jumper, and when all of them have walked out the layer moves on to the next
 * scene. `slices_` is shared by these stages: it must stay complete and in order while ids are
 * counted from it, and it shrinks with each tap afterwards.
 */
#include "nibbleton/chains/pizza/pizzaopen/open_layer.h"

#include "names/pizza.h"
#include "nibbleton/chains/pizza/pizzaopen/box.h"
#include "nibbleton/chains/pizza/pizzaopen/cut.h"
#include "nibbleton/chains/pizza/pizzaopen/jumper.h"
#include "sounds/pizza.h"

namespace nibbleton::pizza {

using namespace rig::ps;
namespace {

// Slice n is row n - 1 of the table, and n also picks its picture and names it in `Parting::half`,
// so the rows can't be reordered alone.
struct Slice {
  Vec2 place;  ///< In the pizza.
  int z;
  Jumper::Route route;
  int jumperZ;
};

// The third walks across in front of all the others, and the fourth behind them.
constexpr std::array kSlices{
    Slice{{199.3, 195.9}, 3, {.jump = {-220, 0}, .walk = -200}, 101},
    Slice{{216.5, 119.8}, 3, {.jump = {-270, 0}, .walk = -200}, 102},
    Slice{{327.0, 105.3}, 3, {.jump = {0, -100}, .walk = 760}, 200},
    Slice{{322.7, 207.0}, 2, {.jump = {0, 70}, .walk = -760}, 100},
    Slice{{434.8, 193.5}, 2, {.jump = {220, 0}, .walk = 200}, 105},
    Slice{{427.9, 118.3}, 2, {.jump = {270, 0}, .walk = 200}, 106},
};

struct Parting {
  Cut::Line line;
  std::array<int, 3> half;  ///< These slices move by `by`, and the others the opposite way.
  Vec2 by;
};

// In the order of cutting, and the shifts add up. Slice 1 is in all three halves and ends (-16, 8)
// from its place; slice 6 is in none and ends (16, -8) from it.
constexpr std::array kCuts{
    Parting{{{396, 281}, {598, 100}, {412, 229}, {624, 46}}, {1, 2, 3}, {-8, -8}},
    Parting{{{589, 273}, {382, 100}, {609, 221}, {403, 46}}, {1, 2, 4}, {-8, 8}},
    Parting{{{268, 192}, {710, 187}, {286, 132}, {710, 132}}, {1, 4, 5}, {0, 8}},
};

constexpr Vec2 kPizzaInBox{334, 125}, kShadowInPizza{315, 152};
/// From a slice's place in the pizza to where it stands up, on the canvas.
constexpr Vec2 kSliceToJumper{170, 0};
constexpr Vec2 kSmokeLift{0, 50};
constexpr Seconds kPartTime = 0.1;
constexpr int kBoxZ = 10, kCutZ = 15, kSmokeZ = 500;

}  // namespace

void OpenLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::open_bg);
  box_ = addAt<Box>(kBoxZ, [this] { loadLine(1); });
  loadPizza();
}

void OpenLayer::loadPizza() {
  // As a child of the box the pizza drops and squashes along with it.
  pizza_ = box_->add<Node>().setSize(box_->size()).setAnchor({0.5, 0.5}).setPosition(kPizzaInBox);
  pizza_->add<Sprite>(pictures::open_shadow).setPosition(kShadowInPizza);
  for (const auto& [id, layout] : numbered(kSlices)) {
    auto& slice = pizza_->addAt<Sprite>(layout.z, fmt::format("pizza/open/pizza/{}.png", id));
    Tools::setNodeName(slice.setPosition(layout.place), "smallPizza_{}", id);
    slices_.emplace_back(slice);
  }
}

void OpenLayer::loadLine(int lineId) {
  addAt<Cut>(kCutZ, lineId, kCuts[lineId - 1].line, [this, lineId] { split(lineId); });
}

void OpenLayer::split(int lineId) {
  const Parting& cut = kCuts[lineId - 1];
  for (const auto& [id, slice] : numbered(slices_))
    slice->run(moveBy(kPartTime, std::ranges::count(cut.half, id) ? cut.by : -cut.by));
  if (lineId < std::ssize(kCuts)) {
    // The wait equals the slices' move, so the next line appears once they have parted.
    plan(kPartTime, [this, lineId] { loadLine(lineId + 1); });
  } else {
    guide_.standby();
    plan(kPartTime, [this] { offerSlices(); });
  }
}

void OpenLayer::offerSlices() {
  for (const auto& [id, slice] : numbered(slices_)) {
    slice->bindTouch({.began = [this, &slice = *slice, id = id](const Touch& touch) {
      // A touch on a transparent part of the picture is swallowed but wakes nothing.
      if (slice.isTouchOpaque(touch.position)) wake(slice, id);
      return Claim::swallow;
    }});
  }
}

void OpenLayer::wake(Sprite& slice, int id) {
  playEffect(fx::tapSlice);
  playEffect(fx::smoke);
  // The slice leaves `slices_` only at the end of this method, so the count is still full at the
  // first tap alone, and the voice is heard once.
  if (slices_.size() == kSlices.size()) playVoice(voice::jumpedUp);
  guide_.stopStandby();

  // Uses the slice's position after the cuts, not its place in the table: slice 1 has moved from
  // (199.3, 195.9) to (183.3, 203.9), so its jumper stands at (353.3, 203.9) on the canvas.
  const Vec2 place = screen().at(slice.position() + kSliceToJumper);
  addAt<Sprite>(kSmokeZ, pictures::open_smoke_1)
      .setPosition(place + kSmokeLift)
      .line(image("pizza/open/smoke/", 5, 5.0 / 60), removeSelf());
  const Slice& layout = kSlices[id - 1];
  auto& jumper = addAt<Jumper>(layout.jumperZ, *this, id, layout.route);
  jumper.setAnchor({0.5, 0}).setPosition(place);
  jumper.jumpAndOut();

  box_->scaleAct();
  Tools::removeTableValue(slices_, slice);
  slice.removeFromParent();
}

void OpenLayer::showRing() {
  // The slice ringed last is passed as the one to leave out; without a pick no ring is shown.
  const auto slice = Tools::getItemForTableExcept(random(), slices_, {lastRinged_});
  if (!slice) return;
  lastRinged_ = *slice;
  guide_.show(Ring{.at = lastRinged_->worldPosition(), .look = Ring::Look::circle2, .times = 2, .z = kCutZ});
}

void OpenLayer::countGone() {
  gone_.count(
      std::ssize(kSlices), [this] { Tools::whiteEnterScene(after<"pizzaopen">, *this); },
      [this] { guide_.standby(); });
}

}  // namespace nibbleton::pizza
