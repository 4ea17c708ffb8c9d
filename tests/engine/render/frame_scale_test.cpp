#include "engine/render/frame_scale.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace engine {
namespace {

constexpr int kSecond = 60;

struct Played {
  int changes = 0;
  int framesAtFull = 0;
  int framesAtThreeQuarters = 0;
  double last = 1;
};

/// Plays `frames` frames whose cost depends on the scale drawn at and on the frame's number. Where `stretch`
/// is given, the frame's pixels, which `cost` gives, and its stretch are also measured, as they are when
/// drawn on the processor, a size not yet measured is stretched once as the renderer does, and each frame
/// pays `fixed` besides.
Played play(FrameScale& scale, int frames, const std::function<Seconds(double scale, int frame)>& cost,
            const std::function<Seconds(double scale)>& stretch = {}, Seconds fixed = 0) {
  Played run{.last = scale.scale()};
  for (int frame = 0; frame < frames; ++frame) {
    const double now = scale.scale();
    run.changes += now != run.last;
    run.framesAtFull += now == 1;
    run.framesAtThreeQuarters += now == 0.75;
    run.last = now;
    Seconds probed = 0;
    if (const std::optional<double> untried = stretch ? scale.unmeasured() : std::nullopt;
        untried && now == 1) {
      probed = stretch(*untried);
      scale.noteStretch(*untried, probed);
    }
    const Seconds pixels = cost(now, frame);
    const Seconds stretched = stretch && now < 1 ? stretch(now) : 0;
    if (stretch) scale.noteDrawing(pixels, stretched);
    scale.note(probed + pixels + stretched + fixed);
  }
  return run;
}

TEST(FrameScale, KeepsTheScreensSizeWhileFramesAreOnTimeDespiteTheOddSlowOne) {
  FrameScale scale;
  // A scene's entry every five seconds takes four frames' time.
  const Played run =
      play(scale, 120 * kSecond, [](double, int frame) { return frame % 300 == 0 ? 0.066 : 0.006; });
  EXPECT_EQ(run.changes, 0);
  EXPECT_EQ(run.last, 1);
}

TEST(FrameScale, StepsDownWithinASecondToTheLargestSizeThatKeepsUp) {
  const struct {
    Seconds full;  // what a frame at the screen's size costs; an eighth of that does not shrink
    double settled;
  } cases[] = {{0.020, 0.75}, {0.030, 0.5}, {0.060, 0.5}};
  for (const auto& [full, settled] : cases) {
    FrameScale scale;
    const auto cost = [full = full](double at, int) { return full / 8 + full * 7 / 8 * at * at; };
    play(scale, kSecond, cost);
    EXPECT_EQ(scale.scale(), settled) << full;
    const Played later = play(scale, 60 * kSecond, cost);
    EXPECT_EQ(later.changes, 0) << full;
  }
}

TEST(FrameScale, TriesTheLargerSizeSeldomerEachTimeThatItFails) {
  FrameScale scale;
  // Judged by its pixels the screen's size would fit, but it does not.
  const Played run = play(scale, 600 * kSecond, [](double at, int) { return at == 1 ? 0.020 : 0.005; });
  EXPECT_LE(run.changes, 30);
  EXPECT_LT(run.framesAtFull, 600 * kSecond / 20);
  EXPECT_EQ(run.last, 0.75);
}

TEST(FrameScale, ReturnsToTheScreensSizeOnceTheWorkIsLight) {
  FrameScale scale;
  play(scale, 5 * kSecond, [](double at, int) { return 0.004 + 0.03 * at * at; });
  ASSERT_EQ(scale.scale(), 0.5);
  play(scale, 6 * kSecond, [](double, int) { return 0.004; });
  EXPECT_EQ(scale.scale(), 1);
}

TEST(FrameScale, WeighsTheStretchThatOnlyASmallerFramePays) {
  // A software rasteriser: the pixels cost by their area, and a smaller frame pays a stretch of its own.
  const auto rasteriser = [](Seconds pixels, Seconds stretch) {
    return [=](double at, int) { return pixels * at * at + (at < 1 ? stretch : 0); };
  };
  {
    // A heavy scene steps down; a light one after it comes back up, though the stretch alone is half the
    // budget, which judging by pixels alone would never allow.
    FrameScale scale;
    play(scale, 5 * kSecond, rasteriser(0.030, 0.008));
    ASSERT_LT(scale.scale(), 1);
    play(scale, 10 * kSecond, rasteriser(0.004, 0.008));
    EXPECT_EQ(scale.scale(), 1);
  }
  {
    // Where the stretch costs more than the smaller frames save, the screen's size comes back after one try
    // of each and stays.
    FrameScale scale;
    const Played run = play(scale, 120 * kSecond, rasteriser(0.018, 0.016));
    EXPECT_LE(run.changes, 3);
    EXPECT_EQ(run.last, 1);
  }
}

TEST(FrameScale, WeighsWhatAFrameCostsBesidesItsPixelsWhereThatIsMeasured) {
  // Updating and showing a frame cost a quarter of the budget at any size: taken for pixels, that would be
  // predicted to grow four times over at the screen's size.
  const auto stretch = [](double) { return 0.001; };
  const auto pixels = [](Seconds full) { return [=](double at, int) { return full * at * at; }; };
  FrameScale scale;
  play(scale, 5 * kSecond, pixels(0.040), stretch, 0.004);
  ASSERT_EQ(scale.scale(), 0.5);
  const Played light = play(scale, 10 * kSecond, pixels(0.008), stretch, 0.004);
  EXPECT_EQ(light.last, 1);
  EXPECT_LE(light.changes, 1);
}

TEST(FrameScale, StartsASceneSeenBeforeAtTheSizeItsBeginningNeeded) {
  const auto pixels = [](Seconds full) { return [=](double at, int) { return full * at * at; }; };
  FrameScale scale;
  scale.enter("finale");
  play(scale, 5 * kSecond, pixels(0.030));
  ASSERT_EQ(scale.scale(), 0.5);
  // It ends lightly, back at the screen's size.
  play(scale, 10 * kSecond, pixels(0.008));
  ASSERT_EQ(scale.scale(), 1);
  scale.enter("step");
  play(scale, 10 * kSecond, pixels(0.008));
  ASSERT_EQ(scale.scale(), 1);
  scale.enter("finale");
  const Played again = play(scale, 5 * kSecond, pixels(0.030));
  EXPECT_EQ(again.framesAtFull, 0);
  EXPECT_EQ(again.changes, 0);
  // A new scene starts where the last one was.
  scale.enter("another step");
  EXPECT_EQ(scale.scale(), 0.5);
}

TEST(FrameScale, StepsOnceToTheSizeThatKeepsUpWithEveryStretchMeasuredBeforehand) {
  // By its pixels alone three quarters would keep up, but its smoothed stretch makes it late.
  const auto stretch = [](double at) { return at == 0.5 ? 0.001 : 0.005; };
  FrameScale scale;
  play(
      scale, kSecond / 2, [](double at, int) { return 0.006 * at * at; }, stretch);
  EXPECT_FALSE(scale.unmeasured());
  const Played heavy = play(
      scale, 5 * kSecond, [](double at, int) { return 0.024 * at * at; }, stretch);
  EXPECT_EQ(heavy.last, 0.5);
  EXPECT_EQ(heavy.framesAtThreeQuarters, 0);
  EXPECT_EQ(heavy.changes, 1);
}

TEST(FrameScale, ReachesPastASizeWhoseStretchDoesNotPay) {
  // A rasteriser that smooths three quarters into the window for more than its pixels save, and doubles a
  // half for little.
  const auto stretch = [](double at) { return at == 0.5 ? 0.001 : 0.014; };
  const auto pixels = [](Seconds full) { return [=](double at, int) { return full * at * at; }; };
  FrameScale scale;
  play(scale, 5 * kSecond, pixels(0.024), stretch);
  ASSERT_EQ(scale.scale(), 0.5);
  // A light moment brings the screen's size back; the heavy work after it must find the half again.
  play(scale, 10 * kSecond, pixels(0.008), stretch);
  ASSERT_EQ(scale.scale(), 1);
  const Played heavy = play(scale, 2 * kSecond, pixels(0.024), stretch);
  EXPECT_EQ(heavy.last, 0.5);
  EXPECT_LE(heavy.changes, 2);
  EXPECT_LT(heavy.framesAtFull, kSecond);
}

TEST(FrameScale, OnARasteriserOfOurOwnStepsStraightToTheHalf) {
  // A frame that three quarters would keep up with, were its pixels to cost by their area.
  const auto stretch = [](double at) { return at == 0.5 ? 0.0005 : 0.004; };
  const auto pixels = [](Seconds full) { return [=](double at, int) { return full * at * at; }; };
  FrameScale scale;
  scale.onlyHalves();
  const Played heavy = play(scale, 5 * kSecond, pixels(0.018), stretch, 0.002);
  EXPECT_EQ(heavy.last, 0.5);
  EXPECT_EQ(heavy.framesAtThreeQuarters, 0);
  EXPECT_EQ(heavy.changes, 1);
  // Only the half's stretch was measured, and nothing is left to measure.
  EXPECT_FALSE(scale.unmeasured());
  const Played light = play(scale, 10 * kSecond, pixels(0.006), stretch, 0.002);
  EXPECT_EQ(light.last, 1);
  EXPECT_EQ(light.framesAtThreeQuarters, 0);
}

TEST(FrameScale, APhotoTakenInOneFramesUpdateDoesNotBringTheScreensSizeBack) {
  // At the half a frame costs 4 ms of pixels and 3 besides; at the screen's size it would be 19 ms.
  const auto stretch = [](double at) { return at == 0.5 ? 0.0005 : 0.004; };
  const auto pixels = [](double at, int) { return 0.016 * at * at; };
  FrameScale scale;
  scale.onlyHalves();
  play(scale, 5 * kSecond, pixels, stretch, 0.003);
  ASSERT_EQ(scale.scale(), 0.5);
  // Long enough at the half that a larger size may be tried, were it to fit; then a photo at full size.
  play(scale, 3 * kSecond, pixels, stretch, 0.003);
  play(scale, 1, pixels, stretch, 0.033);
  const Played after = play(scale, 10 * kSecond, pixels, stretch, 0.003);
  EXPECT_EQ(after.framesAtFull, 0);
  EXPECT_EQ(after.changes, 0);
}

}  // namespace
}  // namespace engine
