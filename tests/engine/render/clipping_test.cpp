/*
 * Draws small scenes and checks single pixels, and in places the draw calls and buffer switches a
 * frame took. The Clipping tests cover stencils: threshold, inversion, nesting and the cheap path
 * for plain boxes. The Canvas tests cover painting into a RenderTexture that is clipped, cut to a
 * shape or used as a stencil itself. Stamps and clears act in the order they were called.
 */
#include "engine/render/clipping_node.h"
#include "engine/render/color_layer.h"
#include "engine/render/render_texture.h"
#include "engine/render/studio.h"

namespace engine {
namespace {

using Clipping = StudioTest;
using Canvas = StudioTest;

TEST_F(Clipping, TheThresholdDividesAFadingStencil) {
  paint("ramp.png", {100, 50}, [](Vec2 p) { return kWhite.withAlpha(static_cast<uint8_t>(p.x * 2.55)); });
  auto& clip = stage.add<ClippingNode>().setAlphaThreshold(0.45);
  clip.addStencil<Sprite>("ramp.png").setAnchor({0, 0});
  clip.add<ColorLayer>(kRed);
  look();
  // Alpha grows by 2.55 per unit, so the threshold of 0.45 falls at x = 45, between the first two
  // points. The third lies above the ramp, where there is no stencil at all.
  expectSeen({{{43, 25}, kClear}, {{48, 25}, kRed}, {{70, 75}, kClear}});
  clip.setInverted(true);
  look();
  expectSeen({{{43, 25}, kRed}, {{48, 25}, kClear}, {{70, 75}, kRed}});
}

TEST_F(Clipping, NestsInEveryMixAndLeavesLaterNodesAlone) {
  auto& outer = stage.add<ClippingNode>();
  // The outer stencil is the left half and the inner one the bottom half; inverting them gives the
  // right and the top, so the four rounds leave red in each quarter once.
  outer.addStencil<ColorLayer>(kWhite, Size{50, 100});
  auto& inner = outer.add<ClippingNode>();
  inner.addStencil<ColorLayer>(kWhite, Size{100, 50});
  inner.add<ColorLayer>(kRed);
  outer.add<ColorLayer>(kGreen, Size{100, 10}).setY(90);
  stage.add<ColorLayer>(kBlue, Size{100, 10});

  for (const bool right : {false, true}) {
    for (const bool top : {false, true}) {
      outer.setInverted(right);
      inner.setInverted(top);
      look();
      const double x = right ? 75 : 25, y = top ? 75 : 25;
      expectSeen(
          {{{x, y}, kRed}, {{100 - x, y}, kClear}, {{x, 100 - y}, kClear}, {{100 - x, 100 - y}, kClear}});
      // Green obeys the outer clip alone, though it follows the inner one. Blue comes after both
      // and must show even where the outer clip is closed.
      expectSeen({{{x, 95}, kGreen}, {{100 - x, 95}, kClear}, {{100 - x, 5}, kBlue}});
    }
  }
}

// An opaque upright box is cut out without a mask, and so without a frame buffer or its stencil drawn.
TEST_F(Clipping, AnUprightOpaqueBoxNeedsNoMaskAndOtherStencilsStillDo) {
  struct Case {
    const char* name;
    double rotation;
    double opacity;
    int drawCalls;
    int switches;
    Color inside;
  };
  // Only the box that is both unturned and fully opaque gets by with one draw call; the others
  // draw the stencil as well and switch buffers twice.
  for (const Case& c : {Case{"box", 0, 255, 1, 0, kRed}, Case{"turned", 45, 255, 2, 2, kRed},
                        Case{"faint", 0, 51, 2, 2, kRed.withAlpha(51)}}) {
    SCOPED_TRACE(c.name);
    stage.removeChildren();
    auto& clip = stage.add<ClippingNode>().setPosition({50, 50}).setScale(2);
    clip.addStencil<ColorLayer>(kWhite, Size{20, 10})
        .setAnchor({0.5, 0.5})
        .setRotation(c.rotation)
        .setOpacity(c.opacity);
    // Undoes the clip's own offset under its scale of 2, so the red reaches well beyond the
    // stencil.
    clip.add<ColorLayer>(kRed).setPosition({-50, -50});
    renderer.drawFrame();  // After the last case's capture.
    const Renderer::FrameStats stats = renderer.drawFrame();
    EXPECT_EQ(stats.drawCalls, c.drawCalls);
    EXPECT_EQ(stats.switches, c.switches) << "to the mask and back";
    look();
    const bool upright = c.rotation == 0;
    // Upright, the stencil covers x from 30 to 70 and y from 40 to 60. Turned by 45 degrees it
    // loses (66, 50), which is 11.3 from its long axis where 10 is allowed, and gains (50, 61), at
    // 7.8.
    expectSeen({{{50, 50}, c.inside},
                {{66, 50}, upright ? c.inside : kClear},
                {{50, 59}, c.inside},
                {{71, 50}, kClear},
                {{50, 61}, upright ? kClear : c.inside},
                {{30, 30}, kClear}});
  }
}

TEST_F(Clipping, AnIrisClosesFullyOnAScreenWithBars) {
  paintDisc("hole.png", 100, kWhite);
  stage.add<ColorLayer>(kRed);
  auto& iris = stage.add<ClippingNode>().setInverted(true);
  auto& hole = iris.addStencil<Sprite>("hole.png").setPosition({200, 400});
  iris.add<ColorLayer>(kBlue);

  // So tall a picture shows 960 by 720 at a tenth, with bars of (154 - 72) / 2 = 41 rows. The
  // middle of the hole falls in column 20 and row 41 + 72 - 40 = 73, so row 64 is inside it and
  // row 90 is not.
  const Image open = renderer.captureScreen({96, 154});
  EXPECT_EQ(open.at(20, 64), kRed);
  EXPECT_EQ(open.at(20, 90), kBlue);
  // At scale 0 the stencil covers nothing, and the inverted clip must then show its blue
  // everywhere.
  hole.run(scaleTo(0.1, 0));
  pass(0.2);
  EXPECT_EQ(renderer.captureScreen({96, 154}).at(20, 64), kBlue);
}

TEST_F(Canvas, PaintStaysInsideItsPartWithASoftEdge) {
  paintDisc("part.png", 40, kWhite);
  paintBox("brush.png", {10, 10}, kWhite);
  // Both ways of confining the paint, a clip around the canvas and a shape on it, must give the
  // same picture.
  for (const bool shaped : {false, true}) {
    SCOPED_TRACE(shaped ? "shaped" : "clipped");
    stage.removeChildren();
    Node* part = &stage.add<Node>();
    if (!shaped) {
      auto& clip = stage.add<ClippingNode>().setAlphaThreshold(0.45);
      clip.addStencil<Sprite>("part.png").setAnchor({0, 0});
      part = &clip;
    }
    auto& canvas = part->setPosition({10, 10}).add<RenderTexture>(Size{80, 80}).setPosition({40, 40});
    if (shaped) canvas.setShape(textures.get("part.png"), 0.45);

    canvas.stamp({.image = "brush.png", .at = {10, 10}, .scale = {6, 6}, .color = kRed});
    // Drawing between the stamps shows that the second adds to what is already on the canvas.
    look();
    canvas.stamp(engine.make<Sprite>("brush.png")->setPosition({50, 60}).setColor(kBlue));
    look();
    // Canvas points lie 10 further on the stage. The red box covers up to (50, 50), but (15, 15)
    // is about 49 from the disc's middle, beyond its radius of 40, and stays clear.
    expectSeen({{{35, 35}, kRed}, {{15, 15}, kClear}, {{60, 70}, kBlue}, {{70, 35}, kClear}});
    EXPECT_GT(countSeen([](Color c) { return c.a > 30 && c.a < 225; }), 30);
  }
}

// The shape is cut out of what was stamped, not out of what was shown, so the edge neither hardens nor wears
// away however often it is painted over, and a canvas left alone costs no frame buffer.
TEST_F(Canvas, AShapedCanvasKeepsItsEdgeUnderEveryStrokeAndCostsNothingLeftAlone) {
  paintDisc("part.png", 40, kWhite);
  paintBox("brush.png", {10, 10}, kWhite);
  auto& canvas = stage.add<RenderTexture>(Size{80, 80}).setPosition({40, 40});
  canvas.setShape(textures.get("part.png"), 0.45);
  const auto strokeOverTheEdge = [&] {
    // The stroke covers x from 0 to 20 over the full height, and so crosses the rim of the disc.
    canvas.stamp({.image = "brush.png", .at = {10, 40}, .scale = {2, 8}, .color = kRed});
  };

  strokeOverTheEdge();
  look();
  const Image once = seen;
  EXPECT_GT(countSeen([](Color c) { return c.a > 20 && c.a < 235; }), 20) << "a soft edge";
  for (int stroke = 0; stroke < 20; ++stroke) {
    strokeOverTheEdge();
    // A stamp costs a switch to the canvas and one back, which shows that the strokes really were
    // painted.
    EXPECT_GE(renderer.drawFrame().switches, 2);
  }
  look();
  // Compared pixel by pixel with the first stroke, so even a slight drift of the edge over twenty
  // repeats would show.
  EXPECT_TRUE(std::ranges::equal(seen.pixels(), once.pixels()));
  expectSeen({{{10, 40}, kRed}, {{3, 10}, kClear}, {{30, 40}, kClear}});

  // This frame comes between the capture above and the one that is counted.
  renderer.drawFrame();
  EXPECT_EQ(renderer.drawFrame().switches, 0);
}

TEST_F(Canvas, ErasedPlacesOpenAClipThatUsesItAsStencil) {
  paintDisc("eraser.png", 10, kWhite);
  auto& canvas = stage.add<RenderTexture>(Size{100, 100}).setAnchor({0, 0});
  auto& clip = stage.add<ClippingNode>().setStencil(canvas).setInverted(true);
  clip.add<ColorLayer>(kGreen);

  canvas.stamp({.image = "eraser.png", .at = {70, 20}, .color = kBlue});
  // Wipes the blue stamp made just before, which is why (70, 20) turns out red.
  canvas.clear(kRed);
  canvas.stamp({.image = "eraser.png", .at = {20, 70}, .blend = Blend::erase});
  look();
  // The canvas is drawn itself and is also the inverted stencil, so green appears just where it
  // was erased.
  expectSeen({{{20, 70}, kGreen}, {{70, 20}, kRed}});

  canvas.clear();
  canvas.stamp({.image = "eraser.png", .at = {20, 70}, .color = kBlue});
  look();
  // Now the canvas is empty but for the blue dot, so the green shows everywhere around it.
  expectSeen({{{20, 70}, kBlue}, {{70, 20}, kGreen}});
}

}  // namespace
}  // namespace engine
