/*
 * Leads each group of three through spraying, sprinkling and walking off, and then starts the next
 * group or the next step. Timed plans bring in the guns and the bottles; the rest is driven by the
 * sitters, which call onPainted(), onSprinkled() and onWalkingOff() one by one, and the layer
 * moves on when the third has reported. The heads are saved between the two halves, and the
 * sprinkles gather in data_, which goes on to the next step.
 */
#include "nibbleton/chains/lollipop/lollipopcolor/spray_layer.h"

#include "names/lollipop.h"
#include "nibbleton/chains/lollipop/lollipopcolor/bottle_tray.h"
#include "nibbleton/chains/lollipop/lollipopcolor/sitter.h"
#include "sounds/lollipop.h"

namespace nibbleton::lollipop {

using namespace rig::bbt_dh;
namespace {

constexpr int kGroupSize = 3;
constexpr Vec2 kTray{876.4, 233.7};

PaintStyle sprayStyle() {
  return {
      .penImagePath = "lollipop/lollipopcolor/gun",
      .inks = {{{77, 230, 255}, "particle/lan.plist"},
               {{255, 145, 150}, "particle/hong.plist"},
               {{183, 226, 112}, "particle/lv.plist"},
               {{255, 178, 60}, "particle/huang.plist"}},
      .penAnchor = {0.5, 0.5},
      .tip = {-110, 16},
      .penMin = {10, 7},
      .penMax = {874, 440},
      .brush = {.image = "lollipop/lollipopcolor/shape/{}.png", .shapes = 10, .scale = 0.5, .opacity = 70},
      .nozzle = kSprayNozzle,
      .sound = fx::spray,
      .finish = {.extra = 2 * kTick},
      .waitsForTray = true};
}

}  // namespace

SprayLayer::SprayLayer() : DrawbaseLayer(sprayStyle()) {}

void SprayLayer::onRender() {
  DrawbaseLayer::onRender();
  add<Backdrop>(pictures::bg);
  walkIn();
}

void SprayLayer::walkIn() {
  ++part_;
  // A new countdown for each group, or the three that left before would still be counted.
  gone_ = {};
  group_.clear();
  for (int no = 1; no <= kGroupSize; ++no) {
    // Drawing takes the id out of lollipopId_, so six ids last for two groups and no lollipop
    // comes twice.
    group_.emplace_back(addAt<Sitter>(2000, *this, Tools::drawFrom(random(), lollipopId_), no));
    group_.back()->walkIn();
  }
  const Seconds hop = group_.front()->getWalkOneTime();
  group_.front()->walkSound(3);
  run(repeat(3, sequence(delay(hop - 0.1), [this] { playEffect(anyOf(fx::skip)); })));
  // Slightly before the third hop ends: with hops of 0.5 s, the guns load at 1.4 s and the walk
  // ends at 1.5 s.
  plan(2.8 * hop, [this] { loadGuns(); });
}

SlidingTray::Definition SprayLayer::tray() const {
  return {.image = pictures::UI, .rest = screen().at(kTray)};
}

void SprayLayer::loadGuns() {
  // The doubled braces in the pen name survive the formatting as a single pair, so part 1 gives
  // "pen{}_1", which still has room for the gun's number.
  auto& guns = loadUI({.tray = tray(),
                       .penImage = "lollipop/lollipopcolor/gun{}.png",
                       .penName = fmt::format("pen{{}}_{}", part_),
                       .places = {kTrayPlaces.begin(), kTrayPlaces.end()},
                       .showAt = kTrayShowAt,
                       .gap = kTrayGap,
                       .readyAt = kTrayReadyAt,
                       .onPick = [this](int gun) { record(nth(Event::lollipopPenPicked, gun)); }});
  Tools::setNodeName(guns, "ui1_{}", part_);
  if (part_ == 1) line(delay(kTrayReadyAt), say(voice::whichColour));
}

void SprayLayer::handleTouchBeganLogic() {
  // A further touch while the check runs must not start a second timer.
  if (!eyeCheck_.running()) eyeCheck_ = every(0.1, [this] { closeSprayedEyes(); });
}

void SprayLayer::closeSprayedEyes() {
  // The spray leaves at the tip, not at the pen's middle: a pen at (500, 300) sprays at (390,
  // 316).
  for (const Ref<Sitter>& lollipop : group_) lollipop->flinchAt(pen().position() + style().tip);
}

void SprayLayer::onPainted() {
  // Each finished head calls this; the first two calls of a group end here.
  if (!std::ranges::all_of(group_, &Sitter::isPainted)) return;
  eyeCheck_.stop();
  ui()->out();
  // Comes before startColorHeed(), where the sitters take their painted heads back on.
  saveHeads();
  plan(0.5, [this] { startColorHeed(); });
}

void SprayLayer::saveHeads() {
  for (const Ref<Sitter>& lollipop : group_) {
    // Ends a flinch that may still be playing, and clears its flag.
    lollipop->breathe();
    shotAndSave(lollipop->getSaveName(), lollipop->canvas());
  }
}

void SprayLayer::startColorHeed() {
  clearNode();
  playEffect(anyOf(fx::painted));
  for (const auto& [no, lollipop] : numbered(group_)) {
    lollipop->changeFinishPart();
    // The laughs start 0.1, 0.2 and 0.3 s from now, so they ripple from left to right.
    lollipop->laugh(0.1 * no);
  }
  plan(0.5, [this] { loadBottles(); });
}

void SprayLayer::loadBottles() {
  bottles_ = addAt<BottleTray>(5000, *this, tray(), part_);
  Tools::setNodeName(*bottles_, "ui2_{}", part_);
  if (part_ == 1) line(delay(kTrayReadyAt), say(voice::decorate));
}

void SprayLayer::onSprinkled() {
  if (std::ranges::all_of(group_, &Sitter::isSprinkled)) bottles_->out();
}

void SprayLayer::onWalkingOff() {
  gone_.count(kGroupSize, [this] {
    // After the first group three ids are left and the next group comes in; after the second the
    // list is empty and the scene changes.
    if (!lollipopId_.empty()) return walkIn();
    plan(1.0, [this] { Tools::whiteEnterScene(after<"lollipopcolor">, *this, data_); });
  });
}

}  // namespace nibbleton::lollipop
