/*
 * Fills a tray with four sprinkle bottles and lets the child shake them over the lollipops. The
 * bottles pop in one after another and can be dragged only when the whole tray is ready. Each move
 * of a held bottle tests its mouth against the lollipops of the layer's current group, and
 * whatever gets filled bursts and sounds. out() sends the bottles home before the tray slides
 * away.
 */
#include "nibbleton/chains/lollipop/lollipopcolor/bottle_tray.h"

#include "nibbleton/chains/lollipop/lollipopcolor/sitter.h"
#include "nibbleton/chains/lollipop/lollipopcolor/spray_layer.h"
#include "sounds/lollipop.h"

namespace nibbleton::lollipop {
namespace {

struct Shape {
  const char* pouring;
  const char* burst;
};

// Square, ball, star, moon.
constexpr std::array kShapes{
    Shape{"particle/colorHeedle1/fcaidaiya.plist", "particle/colorHeedle2/fangpz.plist"},
    Shape{"particle/colorHeedle1/ycaidaiya.plist", "particle/colorHeedle2/yypz.plist"},
    Shape{"particle/colorHeedle1/xcaidaiya.plist", "particle/colorHeedle2/xxpz.plist"},
    Shape{"particle/colorHeedle1/caizhenya.plist", "particle/colorHeedle2/ylpz.plist"},
};

// On the bottle.
constexpr Vec2 kHoles{0, 78}, kBurst{-50, 78};
// In the bottle's own coordinates, like the two points above; mouth() turns it into world
// coordinates, so the area moves and grows with the held bottle.
constexpr Rect kMouth{-51.2, 68.4, 15, 15};

constexpr double kHeldScale = 2, kHeadroom = 100;

}  // namespace

void Bottle::onRender() {
  Prop::onRender();
  showHeld(false);
}

Rect Bottle::mouth() const { return localToWorld().bounds(kMouth); }

void Bottle::showHeld(bool held) {
  setImage(fmt::format("lollipop/lollipopdecoration/gun{}{}.png", shape_, held ? "_1" : ""));
  // The old stream goes first, so a bottle never has two, and one that is put back stops pouring.
  particle_.remove();
  // The stream is a child of the bottle and would double with it; a scale of 1 / 2 brings it back
  // to its own size. Shapes count from 1, hence the - 1.
  if (held) particle_ = addParticles(*this, kShapes[shape_ - 1].pouring, kHoles, -1).setScale(1 / kHeldScale);
}

// The bottle stays in its tray while it is held, so that the tray's guide knows of the finger.
void Bottle::allowDrag(IdleGuide& guide) {
  drag_ = add<Drag>(Drag::Definition{
      .guide = &guide,
      .heldScale = kHeldScale,
      .heldZ = 1,
      .bounds = Rect{0, 0, screen().width, screen().height - kHeadroom},
      .homeScale = 1,
      .onTake = [this](Drag&) { showHeld(true); },
      .onMove = [this](Drag&) { collision(); },
      .onDrop = [this](Drag&) { std::ranges::for_each(layer_.group(), &Sitter::settleForThree); },
      .onHome = [this](Drag&) { showHeld(false); },
  });
}

// The last sprinkle sends the bottle home from inside the loop, so what the loop needs is measured first.
void Bottle::collision() {
  const Rect reach = mouth();
  const Vec2 burst = toWorld(kBurst);
  for (const Ref<Sitter>& lollipop : layer_.group()) {
    // sprinkle() gives a count, and each one filled gets its own burst and sound, so a single move
    // can set off several.
    for (int filled = lollipop->sprinkle(reach, shape_); filled > 0; --filled) {
      addParticles(layer_, kShapes[shape_ - 1].burst, burst, 10000);
      playEffect(fx::sprinkled);
    }
  }
}

void Bottle::putAway() {
  // drag_ is set in allowDrag(), so this relies on becomeReady() having run.
  drag_->goHome();
  drag_->settle();
}

void BottleTray::onRender() {
  SlidingTray::onRender();
  std::vector shapes{1, 2, 3, 4};
  for (const auto& [row, place] : numbered(kTrayPlaces)) {
    // The shapes are drawn from one list of four, so their order in the tray is left to chance.
    auto& bottle = add<Bottle>(layer_, Tools::drawFrom(random(), shapes));
    Tools::setNodeName(bottle, "bottle{}_{}", row, group_);
    // The rows start to pop in at 0.5, 0.65, 0.8 and 0.95 s, which leaves the last one 0.9 s
    // before the tray is ready at 1.85.
    bottle.setPosition(place).setScale(0).line(delay(kTrayShowAt + kTrayGap * (row - 1)), popIn());
    bottles_.emplace_back(bottle);
  }
  plan(kTrayReadyAt, [this] { becomeReady(); });
}

void BottleTray::becomeReady() {
  // All the bottles share the tray's guide, so a finger on one of them counts for the whole tray.
  for (const Ref<Bottle>& bottle : bottles_) bottle->allowDrag(guide_);
  guide_.standby();
}

void BottleTray::out() {
  for (const Ref<Bottle>& bottle : bottles_) bottle->putAway();
  guide_.stopStandby();
  SlidingTray::out();
}

}  // namespace nibbleton::lollipop
