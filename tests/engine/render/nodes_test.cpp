/*
 * Draws shapes, labels, stretched pictures and a fading trail through the StudioTest fixture and
 * checks the pixels that come out. A test adds nodes to `stage`, calls `look()` to render them,
 * then reads `seen`, which holds only the latest picture, so one to be compared later must be
 * copied before the next `look()`. Positions are in points with y upwards, while `seen` is indexed
 * in pixels, two to a point.
 */
#include "engine/render/draw_node.h"
#include "engine/render/label.h"
#include "engine/render/nine_slice.h"
#include "engine/render/progress_bar.h"
#include "engine/render/studio.h"
#include "engine/render/zq_blade.h"

namespace engine {
namespace {

using DrawingNodes = StudioTest;

bool isInked(Color c) { return c.a != 0; }

TEST_F(DrawingNodes, NineSliceKeepsItsCorners) {
  // Only the top left 10 by 10 is red. Were the picture stretched as a whole to 90 by 60, red
  // would reach x = 30 and down to y = 40, and both (14, 52) and (8, 46) would be red.
  paint("frame.png", {30, 30}, [](Vec2 p) { return p.x < 10 && p.y > 20 ? kRed : kBlue; });
  stage.add<NineSlice>("frame.png", Size{90, 60}).setAnchor({0, 0});
  look();
  expectSeen({{{8, 52}, kRed}, {{14, 52}, kBlue}, {{8, 46}, kBlue}, {{89, 1}, kBlue}, {{91, 1}, kClear}});
}

TEST_F(DrawingNodes, ProgressBarUncoversItsPictureWithoutSqueezingIt) {
  // The red band along the bottom is 20 high. Half filled, the bar shows the lower 40 points as
  // they are, so (70, 18) is red; squeezed into half the height the band would end at 10.
  paint("fill.png", {80, 80}, [](Vec2 p) { return p.x < 20 || p.y < 20 ? kRed : kBlue; });
  auto& bar = stage.add<ProgressBar>("fill.png", ProgressBar::Fill::upward).setAnchor({0, 0});
  look();
  EXPECT_EQ(countSeen(isInked), 0);
  bar.setPercentage(50);
  look();
  expectSeen({{{70, 18}, kRed}, {{70, 38}, kBlue}, {{70, 42}, kClear}});
  EXPECT_EQ(bar.setPercentage(130).percentage(), 100);
}

TEST_F(DrawingNodes, ShapesCoverTheirTrueAreaEvenlyWithSmoothEdges) {
  constexpr double kPi = std::numbers::pi;
  const Color half = kRed.withAlpha(128);
  auto& shapes = stage.add<DrawNode>();
  // Sums alpha into an area in square points. An alpha above 130 would mean that a shape overlaps
  // itself, since two layers of 128 give about 192. Clearing at the end lets the next shape be
  // measured alone.
  const auto expectArea = [&](double area) {
    look();
    double covered = 0;
    for (const Color pixel : seen.pixels()) covered += pixel.a / (128 * kPictureDensity * kPictureDensity);
    EXPECT_NEAR(covered, area, area * 0.015);
    EXPECT_EQ(countSeen([](Color c) { return c.a > 130; }), 0) << area;
    EXPECT_GT(countSeen([](Color c) { return c.a > 20 && c.a < 108; }), 50) << area;
    shapes.clear();
  };

  shapes.drawDot({50, 50}, 30, half);
  expectArea(kPi * 900);
  // The line is 50 long and 10 wide, and its two round ends make up one disc of radius 5.
  shapes.drawLine({20, 10}, {50, 50}, 10, half);
  expectArea(500 + kPi * 25);
  shapes.drawQuadBezier({10, 10}, {50, 90}, {90, 10}, 30, 4, half);
  expectArea(118.3 * 4 + kPi * 4);
  shapes.drawPolygon(std::array<Vec2, 3>{{{10, 10}, {40, 80}, {90, 10}}}, half);
  expectArea(2800);
  shapes.setScale(10).drawDot({5, 5}, 3, half);
  expectArea(kPi * 900);
}

// A node keeps its placed corners between frames; what it shows must not depend on what it showed before.
TEST_F(DrawingNodes, ShapesDrawnOverSeveralFramesLookAsIfDrawnAtOnce) {
  const auto draw = [](DrawNode& node, int from, int to) -> DrawNode& {
    for (int i = from; i < to; ++i)
      node.drawLine({10, 10.0 + 9 * i}, {60, 20.0 + 9 * i}, 3, kRed.withAlpha(200));
    return node;
  };
  // Takes every other node off the stage, so it may run only once the pictures of `grown` have
  // been copied.
  const auto lookAfresh = [&](const std::function<void(DrawNode&)>& make) {
    stage.removeChildren();
    make(stage.add<DrawNode>().setScale(1.3));
    look();
    return seen;
  };
  auto& grown = stage.add<DrawNode>();
  draw(grown, 0, 2);
  look();
  // The lines already placed must move to the new scale before more are added to them.
  grown.setScale(1.3);
  look();
  draw(grown, 2, 6);
  look();
  const Image grownOnce = seen;
  draw(grown.clear(), 3, 10);
  look();
  const Image clearedOnce = seen;

  EXPECT_TRUE(
      std::ranges::equal(grownOnce.pixels(), lookAfresh([&](DrawNode& n) { draw(n, 0, 6); }).pixels()));
  EXPECT_TRUE(
      std::ranges::equal(clearedOnce.pixels(), lookAfresh([&](DrawNode& n) { draw(n, 3, 10); }).pixels()));
  // Two empty pictures would be equal too.
  EXPECT_GT(countSeen([](Color c) { return c.a != 0; }), 0);
}

TEST_F(DrawingNodes, LabelsHaveChineseGlyphsOutlinesAndLines) {
  auto& label = stage.add<Label>("一", TextStyle{.fontSize = 40, .outlineWidth = 2, .outlineColor = kBlue});
  label.setPosition({50, 50});
  EXPECT_NEAR(label.size().width, 44, 1);
  look();
  // The glyph is one level stroke, where a missing one would be a box.
  std::string column;
  // Notes each change between outline and fill down the middle, skipping blended pixels. A box
  // would read "bwbwb".
  for (int y = 0; y < seen.height(); ++y) {
    const Color pixel = seen.at(100, y);
    const char mark = pixel == kWhite ? 'w' : 'b';
    if ((pixel == kWhite || pixel == kBlue) && !column.ends_with(mark)) column += mark;
  }
  EXPECT_EQ(column, "bwb");

  const double lineHeight = label.size().height;
  EXPECT_GT(label.setText("一\n起").size().height, 1.8 * lineHeight);
  label.setText("");
  look();
  EXPECT_EQ(countSeen(isInked), 0);
}

TEST_F(DrawingNodes, TheBladeKeepsItsLastPointsAndDimsAway) {
  auto& blade = stage.add<ZQBlade>(5).setAutoDim(true);
  // A slow touch screen reports only every other frame.
  for (double x = 10; x <= 90; x += 10) {
    ticks(2);
    blade.push({x, 50});
  }
  look();
  // Nine points were pushed; those up to 40 are gone by now, so 45 is clear.
  expectSeen({{{80, 50}, kWhite}, {{60, 50}, kWhite}, {{45, 50}, kClear}});
  pass(0.1);
  look();
  EXPECT_LT(seenAt({80, 50}).a, 200);
  pass(0.3);
  look();
  EXPECT_EQ(countSeen(isInked), 0);
}

}  // namespace
}  // namespace engine
