/*
 * Runs the painting step for three noodles and then two. A batch walks in, the tray of pens
 * follows, and when the whole batch is painted the tray goes out and the next batch is loaded.
 * Each noodle reports twice, once when painted and once when it sets off to leave; the fifth of
 * the second kind opens the finale.
 */
#include "nibbleton/chains/noodle/noodlecolor/dye_layer.h"

#include "names/noodle.h"
#include "nibbleton/chains/noodle/noodlecolor/model.h"
#include "sounds/noodle.h"

namespace nibbleton::noodle {
namespace {

constexpr std::array<Vec2, 3> kFirstPlaces{{{167.3, 191.1}, {401.3, 191.5}, {635.7, 191.5}}};
constexpr std::array<Vec2, 2> kSecondPlaces{{{288.3, 191.1}, {525.6, 191.5}}};
constexpr int kFirstBatch = kFirstPlaces.size(), kNoodles = kFirstBatch + kSecondPlaces.size();

constexpr Vec2 kTray{878, 228.5};
/// Over the paint, so that face and curls show on it.
constexpr int kModelZ = 1100;

}  // namespace

DyeLayer::DyeLayer()
    : DrawbaseLayer({.penImagePath = "noodle/color/pen/0",
                     .inks = {{{255, 102, 102}, "particle/honghong.plist"},
                              {{58, 130, 255}, "particle/lanlan.plist"},
                              {{190, 135, 255}, "particle/zizi.plist"},
                              {{203, 222, 106}, "particle/lvlv.plist"}},
                     .penAnchor = {0.8, 0.8},
                     .penScale = 1.2,
                     .tip = {-65, -35},
                     .penMin = {50, 37},
                     .penMax = {934, 450},
                     .nozzle = {.at = {154, 131}, .z = -1},
                     .finish = {.nearlyPercent = 35, .extra = 2 * kTick},
                     .waitsForTray = true}) {}

void DyeLayer::onRender() {
  DrawbaseLayer::onRender();
  add<Backdrop>(pictures::bg);
  loadNoodle(kFirstPlaces);
}

void DyeLayer::loadNoodle(std::span<const Vec2> places) {
  // Has to be read before the loop below raises newNum_, or the first batch would pass for the
  // second.
  const int batch = newNum_ == 0 ? 1 : 2;
  for (const auto& [no, place] : numbered(places)) {
    auto& noodle = addAt<Model>(kModelZ, *this, ++newNum_);
    // Later places lie farther right and wait 0.1 s less each, so the noodle with the longest way
    // ahead leads. The ids run on over both batches, from 1 to 5.
    noodle.walkIn(screen().at(place), 0.1 * (kFirstBatch - no));
    if (no == 1) noodle.walkSound();
  }
  playEffect(anyOf(fx::chuckle));
  plan(1.2, [this, batch] { loadTray(batch); });
}

void DyeLayer::loadTray(int batch) {
  // In penName the doubled braces come out as a single pair: batch 2 gives "pen{}_2", with the
  // slot for the pen still open.
  loadUI({.tray = {.image = pictures::color_ui,
                   .rest = screen().at(kTray),
                   .in = {.soundAt = 0.2},
                   .out = {.time = 0.5, .curve = Ease::elasticIn, .soundAt = 0.3}},
          .penImage = "noodle/color/pen/{}.png",
          .penName = fmt::format("pen{{}}_{}", batch),
          .places = {{84, 375}, {84, 275}, {84, 175}, {84, 75}},
          .readyAt = 0.9,
          .onReady =
              [this, batch] {
                if (batch == 1) playVoice(voice::colours);
              },
          .onPick = [this](int pen) { record(nth(Event::noodlePenPicked, pen)); }});
}

// Each frame asks for the colour, which another finger may change in mid-stroke.
void DyeLayer::onPainting(bool painting) {
  // The old loop must end first, or it would go on changing the picture after the brush is lifted,
  // or run beside a new one.
  brushing_.stop();
  if (!painting) return setPenColor(colorIndex());
  const auto sweep = [this](int frame) {
    // The colour is followed by the frame: colour 2 swaps between "21.png" and "22.png" every 0.15
    // s.
    return sequence(
        [this, frame] { pen().setImage(fmt::format("noodle/color/pen/{}{}.png", colorIndex(), frame)); },
        delay(0.15));
  };
  brushing_ = cycle(sweep(1), sweep(2));
}

void DyeLayer::countFinished() {
  // Neither count is reset between batches. The first batch is complete at 3 of 3 and the second
  // at 5 of 5, and only the first leaves newNum_ below kNoodles, so loading stops there.
  if (++finishNum_ < newNum_) return;
  ui()->out();
  plan(1.8, [this] {
    clearNode();
    if (newNum_ < kNoodles) loadNoodle(kSecondPlaces);
  });
}

void DyeLayer::countGone(Model& noodle) {
  // Acts on the fifth noodle only. The finale is made ready at once and entered 0.7 s later, while
  // that noodle is still walking. The callbacks carry their own handle to it.
  gone_.count(kNoodles, [this, last = Ref(noodle)] {
    game().readyFinale(after<"noodlecolor">);
    last->plan(0.7, [this, last] {
      last->stopFootsteps();
      game().enterFinale(after<"noodlecolor">, NoodleData{});
    });
  });
}

}  // namespace nibbleton::noodle
