/*
 * Leads each of the three slices through cutting, painting and leaving, then enters the finale.
 * Control passes along callbacks: the animal's arrival brings the cutter, the finished cut brings
 * the tray, the tray opens the canvas, and the finished painting sends the animal off. `breadId_`
 * loses an id with each slice, so an empty list means that the last one is on stage.
 */
#include "nibbleton/chains/bread/breadbutter/butter_layer.h"

#include "names/bread.h"
#include "nibbleton/chains/bread/breadbutter/animal.h"
#include "nibbleton/chains/bread/breadbutter/cutter.h"
#include "nibbleton/chains/bread/breadbutter/hole.h"
#include "nibbleton/chains/bread/footsteps.h"

namespace nibbleton::bread {

using namespace rig::tsn_guge;
namespace {

constexpr Vec2 kOffcut{466.4, 273.0};
constexpr Vec2 kTray{875.8, 244.2};
constexpr int kBreadZ = 5, kHoleZ = 60, kCutterZ = 70, kOffcutZ = 222;

}  // namespace

ButterLayer::ButterLayer()
    : DrawbaseLayer({.penImagePath = "bread/butter/pen/1",
                     .inks = {{{255, 250, 231}, "particle/baiyo.plist"},
                              {{255, 177, 195}, "particle/fenyo.plist"},
                              {{255, 191, 27}, "particle/huangyo.plist"},
                              {{198, 116, 34}, "particle/zongyo.plist"}},
                     .penMin = {10, 7},
                     .penMax = {864, 400}}) {}

void ButterLayer::onRender() {
  DrawbaseLayer::onRender();
  add<Backdrop>(pictures::butter_bg);
  loadBread();
}

// Must not be called with `breadId_` empty; `walkOut` checks that before it comes back here.
void ButterLayer::loadBread() {
  bread_ = addAt<Animal>(kBreadZ, Tools::drawFrom(random(), breadId_));
  playEffect(laughs_.next(random()));
  bread_->walkIn([this] { loadCutter(); });
}

// The dashed line lies between bread and cutter, at 60 between 5 and 70. The cutter gets hold of
// it so that it can rub it out and remove it at the end.
void ButterLayer::loadCutter() {
  cutter_ = addAt<Cutter>(kCutterZ, Cutter::Definition{.breadId = bread_->id(),
                                                       .hole = addAt<Hole>(kHoleZ, bread_->id()),
                                                       .onTake = [this] { guide_.stopStandby(); },
                                                       .cutFinish = [this] { switchState(); }});
  guide_.standby();
}

void ButterLayer::loadGuide() {
  guide_.show(Swipe{.from = uprightInPlaceOf(cutter_->position() + Vec2{60, 0}, kGuideTurn),
                    .by = {0, 130},
                    .time = 0.5,
                    .hold = 0.5,
                    .pause = 0.3});
}

// The face is bared in the same moment as the offcut is laid over it at z 222, so the offcut seems
// to fall away from it. The cheer comes after 0.5 s and the tray 0.2 s later, without waiting for
// the cheer to end.
void ButterLayer::switchState() {
  bread_->showAnimalFace();
  playEffect(fx::offcutFalls);
  addAt<Sprite>(kOffcutZ, fmt::format("bread/butter/2{}.png", bread_->id()))
      .setPosition(screen().at(kOffcut))
      .line(moveBy(0.5, {0, -500}), removeSelf());
  line(
      delay(0.5), [this] { bread_->rejoice(); }, delay(0.2), [this] { bringTray(); });
}

void ButterLayer::bringTray() {
  loadUI({.tray = {.image = pictures::ui,
                   .rest = screen().at(kTray),
                   .in = {.soundAt = 0.2},
                   .out = {.curve = Ease::elasticIn, .soundAt = std::nullopt}},
          .penImage = "bread/butter/pen/{}.png",
          .penName = fmt::format("pen{{}}_{}", bread_->id()),
          .places = {{90, 395}, {90, 290}, {90, 185}, {90, 80}},
          .onReady = [this] { openDraw(); },
          .onPick = [this](int pen) { record(nth(Event::breadSpreadPicked, pen)); }});
}

void ButterLayer::openDraw() {
  Part face = bread_->openDraw();
  // Set before the part is moved into `loadPart`.
  face.onFinish = [this] { dryBreadEvent(); };
  loadPart(std::move(face));
}

// The order matters: the painting is saved while it is still on the canvas, the canvas is cleared
// two ticks later, and only then does the animal put the painting on.
void ButterLayer::dryBreadEvent() {
  shotAndSave(bread_->getSaveName(), *mclips().front());
  // The finale's dancers take a while to decode: they start while the last slice cheers.
  if (breadId_.empty()) game().readyFinale(after<"breadbutter">);
  plan(2 * kTick, [this] {
    clearNode();
    ui()->out();
    bread_->changeFinishPart([this] { walkOut(); });
  });
}

void ButterLayer::walkOut() {
  bread_->walkOut();
  if (!breadId_.empty()) return loadBread();
  // Only the last slice needs footsteps from here; otherwise those of the next slice walking in
  // are heard. The finale is entered after 0.6 s, during the walk of 1.3 s.
  bread_->run(footsteps(2, bread_->getBoneTime(moves::zoulu1) - kFootstepLead));
  plan(0.6, [this] { game().enterFinale(after<"breadbutter">, BreadData{}); });
}

}  // namespace nibbleton::bread
