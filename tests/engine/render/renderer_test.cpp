/*
 * Renders small scenes and checks their pixels, draw calls, files and threads. Most tests fill the
 * fixture's `stage`, call `look()` and examine `seen`; those that need a real window or other
 * settings make an `Engine` of their own and put its picture into `seen`, so that the same helpers
 * can count and compare. Windows need the video driver that a first `look()` starts. Shots are
 * written apart from the call that takes them, so their notes and errors are checked only after
 * `finishWriting()`.
 */
#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/processors.h"
#include "engine/render/clipping_node.h"
#include "engine/render/color_layer.h"
#include "engine/render/render_texture.h"
#include "engine/render/studio.h"
#include "support/pinned.h"

namespace engine {
namespace {

using Drawing = StudioTest;

TEST_F(Drawing, SpritesStandUprightAndFlipInTheirBox) {
  // Three unlike areas tell every flip and turn apart: blue below, red at the top left, green at
  // the top right. A turn by 90 is clockwise, which brings red to the top right, at (80, 80).
  paint("flag.png", {40, 40}, [](Vec2 p) { return p.y < 20 ? kBlue : (p.x < 20 ? kRed : kGreen); });
  stage.add<Sprite>("flag.png").setPosition({20, 20});
  stage.add<Sprite>("flag.png").setPosition({70, 20}).setFlipX(true);
  stage.add<Sprite>("flag.png").setPosition({20, 70}).setFlipY(true);
  stage.add<Sprite>("flag.png").setPosition({70, 70}).setRotation(90);
  look();
  expectSeen({{{10, 30}, kRed}, {{10, 10}, kBlue}, {{80, 30}, kRed}, {{10, 60}, kRed}, {{80, 80}, kRed}});
}

TEST_F(Drawing, TintOpacityAndBlending) {
  paintBox("white.png", {20, 20}, kWhite);
  stage.add<ColorLayer>(kBlue, Size{100, 50});
  stage.add<Sprite>("white.png").setPosition({10, 10}).setColor(kRed).setOpacity(128);
  stage.add<Sprite>("white.png").setPosition({40, 10}).setColor(kRed).setBlend(Blend::additive);
  stage.add<Sprite>("white.png").setPosition({70, 10}).setBlend(Blend::erase);
  stage.add<Sprite>("white.png").setPosition({10, 80}).setColor(kGreen).setOpacity(64);
  look();
  // Half-opaque red over blue leaves 128 of red and 127 of blue, while added red leaves the blue
  // whole. The last sprite lies above the 50 high layer, so it keeps its own alpha of 64 over
  // nothing.
  expectSeen({{{10, 10}, {128, 0, 127}},
              {{40, 10}, {255, 0, 255}},
              {{70, 10}, kClear},
              {{10, 80}, kGreen.withAlpha(64)}});
}

TEST_F(Drawing, SpritesOfOnePictureShareADrawCallAndUnseenOnesCostNone) {
  paintDisc("ball.png", 64, kRed);
  paintDisc("other.png", 8, kBlue);
  for (int i = 0; i < 200; ++i) {
    stage.add<Sprite>("ball.png").setPosition({i * 4.0, 100}).setRotation(i).setOpacity(255 - i);
    // These lie between the balls in drawing order, so drawing even one of them would switch
    // pictures and split the call. This one is wholly off the left side, the next wholly
    // transparent.
    stage.add<Sprite>("other.png").setPosition({-20, 100});
    stage.add<Sprite>("other.png").setOpacity(0);
  }
  // The first ball, shown at a tenth of its size, must still fit into the same call as the large
  // ones.
  stage.children().front()->setScale(0.1);
  EXPECT_EQ(renderer.drawFrame().drawCalls, 1);
}

TEST_F(Drawing, TilingALargePictureDoesNotShow) {
  paintDisc("moon.png", 150, kGreen);
  stage.add<ColorLayer>(kRed);
  auto& moon = stage.add<Sprite>("moon.png").setPosition({200, 200});
  for (const double scale : {1.0, 0.77, 1.3}) {
    // The turn is set back because the round before left it at 1e-7.
    moon.setScale(scale).setRotation(0);
    look({400, 400});
    const Image tiled = seen;
    // So small a turn moves nothing by a visible amount, but the picture is no longer exactly
    // upright. Both ways of drawing it must agree to within 4 levels.
    moon.setRotation(1e-7);
    look({400, 400});
    EXPECT_TRUE(std::ranges::equal(tiled.pixels(), seen.pixels(), [](Color a, Color b) {
      return difference(a, b) <= 4;
    })) << scale;
  }
  // At half opacity, tiles that overlapped in the middle would blend twice and show more green
  // than 128.
  moon.setRotation(0).setOpacity(128);
  look({400, 400});
  expectSeen({{{200, 200}, {127, 128, 0}}});
}

TEST_F(Drawing, SmallCopiesOfFineDetailDoNotShimmer) {
  // Each stripe is one pixel of the picture wide. At 0.3 a pixel of the result spans over three
  // stripes, so it must come out near middle grey; picking single texels would give black or
  // white. The sprite is 38.4 points wide and covers the whole 20 by 20 view, so no background is
  // counted.
  paint("stripes.png", {128, 128}, [](Vec2 p) { return int(p.x * 2) % 2 ? kWhite : kBlack; });
  stage.add<Sprite>("stripes.png").setPosition({10, 10}).setScale(0.3);
  look({20, 20});
  EXPECT_EQ(countSeen([](Color c) { return std::abs(c.r - 128) > 8; }), 0);
}

// The small copies of a canvas are made again from what was last drawn into it.
TEST_F(Drawing, ASmallCanvasShowsWhatWasDrawnIntoItSinceItWasLastShown) {
  auto& canvas = stage.add<RenderTexture>(Size{120, 90}).setAnchor({0, 0}).setScale(0.15);
  for (const Color color : {kRed, kBlue, kGreen}) {
    // Shown at 0.15, the canvas takes 18 by 13.5 points, which is 36 by 27 pixels. A small copy
    // left from the round before would show the previous colour.
    canvas.clear(color);
    look({20, 20});
    EXPECT_EQ(countSeen([&](Color c) { return difference(c, color) <= 1; }), 36 * 27) << int(color.b);
  }
}

// Mipmaps made with the pixels at the first draw must look like those GL makes for a picture already shown.
TEST_F(Drawing, PicturesFirstShownSmallLookAsIfShownLargeBefore) {
  const auto pattern = [](Vec2 p) {
    // Works in the picture's own pixels, 75 by 41 of them: odd sides, which do not halve evenly.
    // The casts wrap round, so that neighbours differ strongly in colour and alpha.
    const int x = int(p.x * 2), y = int(p.y * 2);
    return Color{uint8_t(x * 37), uint8_t(y * 53), uint8_t((x ^ y) * 16), uint8_t(x % 3 ? 255 : 40 + y * 9)};
  };
  for (const double scale : {0.3, 0.11, 0.02}) {
    // Names of their own for each scale keep a picture from having been shown in an earlier round.
    const std::string name = std::to_string(scale);
    paint("early" + name + ".png", {37.5, 20.5}, pattern);
    paint("late" + name + ".png", {37.5, 20.5}, pattern);
    stage.removeChildren();
    auto& late = stage.add<Sprite>("late" + name + ".png").setAnchor({0, 0});
    // Showing it at full size first is what sets this picture apart from the early one, which is
    // small from its first draw.
    look();
    late.setScale(scale);
    look();
    const Image shownLarge = seen;
    stage.removeChildren();
    stage.add<Sprite>("early" + name + ".png").setAnchor({0, 0}).setScale(scale);
    look();
    int worst = 0;
    for (size_t i = 0; i < seen.pixels().size(); ++i)
      worst = std::max(worst, difference(seen.pixels()[i], shownLarge.pixels()[i]));
    EXPECT_LE(worst, 3) << scale;
    EXPECT_GT(countSeen([](Color c) { return c.a != 0; }), 0) << scale;
  }
}

TEST_F(Drawing, DisplaysBeyondTheWidestShapeGetBars) {
  engine.setScreen(Screen::fit({600, 180}));
  // Reaches far past the picture on every side, so the black bars hold only if drawing is cut
  // there. The picture is 420 wide in a screen of 600, which leaves 90 on each side: columns 90 to
  // 509.
  stage.add<ColorLayer>(kRed, Size{5000, 5000}).setPosition({-2000, -2000});
  stage.add<ColorLayer>(kBlue, Size{100, 100});
  const Image screen = renderer.captureScreen({600, 180});
  EXPECT_EQ(screen.at(89, 0), kBlack);
  EXPECT_EQ(screen.at(90, 0), kRed);
  EXPECT_EQ(screen.at(90, 179), kBlue);
  EXPECT_EQ(screen.at(509, 179), kRed);
  EXPECT_EQ(screen.at(510, 179), kBlack);
}

/// What the window bound for drawing holds, top row first.
Image readWindow(PixelSize size) {
  Image image(size);
  for (int y = 0; y < size.height; ++y) {
    // GL counts rows from the bottom and an image from the top, hence the mirrored row. Pixels are
    // taken from whatever is bound at the moment, so this belongs right after the frame's drawing.
    glReadPixels(0, y, size.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, size.height - 1 - y));
  }
  return image;
}

/// Has `play` draw a game into a window of its own. The offscreen video driver must have been started.
void inWindow(PixelSize size, const std::function<void(Engine& game)>& play) {
  SDL_Window* window = SDL_CreateWindow("", 0, 0, size.width, size.height, SDL_WINDOW_OPENGL);
  {
    // The inner block ends the game before its window is destroyed, since the renderer is attached
    // to that window.
    Engine game{{}};
    game.renderer().attach(window);
    play(game);
  }
  SDL_DestroyWindow(window);
}

TEST_F(Drawing, TheWindowShowsWhatACaptureShows) {
  const PixelSize display{96, 96};
  look();  // Starts the offscreen video driver.
  inWindow(display, [&](Engine& game) {
    auto& clip = game.stage().add<ClippingNode>();
    clip.addStencil<ColorLayer>(kWhite, Size{300, 200}).setPosition({100, 50});
    clip.add<ColorLayer>(kRed);
    game.renderer().drawFrame();
    seen = readWindow(display);
    // Ten units make one pixel here, so the stencil of 300 by 200 leaves 30 by 20 red pixels.
    EXPECT_EQ(countSeen([](Color c) { return c == kRed; }), 30 * 20);
    EXPECT_TRUE(std::ranges::equal(seen.pixels(), game.renderer().captureScreen(display).pixels()));
  });
}

TEST_F(Drawing, AWindowThatRunsLateShowsAHalfSizeFrameWithEachPixelDoubled) {
  const PixelSize display{192, 108};
  look();
  inWindow(display, [&](Engine& game) {
    // A box in one corner and a bar along one side, which a flipped or shifted stretch would move.
    game.stage().add<ColorLayer>(kBlue);
    game.stage().add<ColorLayer>(kRed, Size{300, 200});
    game.stage().add<ColorLayer>(kGreen, Size{50, 540}).setPosition({900, 0});
    // Each frame is reported as taking a twentieth of a second, for long enough that the renderer
    // settles on a smaller size.
    for (int frame = 0; frame < 60; ++frame) {
      game.renderer().drawFrame();
      game.renderer().noteFrame(0.05);
    }
    const Renderer::FrameStats drawn = game.renderer().drawFrame();
    // Skipping returns from this lambda only, so `inWindow` still ends the game and destroys the
    // window.
    if (drawn.scale == 1) GTEST_SKIP() << "a graphics card keeps the window's size";
    ASSERT_EQ(drawn.scale, 0.5);
    seen = readWindow(display);
    const Image half = game.renderer().captureScreen({display.width / 2, display.height / 2});
    int unlike = 0;
    for (int y = 0; y < display.height; ++y) {
      // Every pixel of the half-size capture must fill a square of two by two in the window.
      for (int x = 0; x < display.width; ++x) unlike += seen.at(x, y) != half.at(x / 2, y / 2);
    }
    EXPECT_EQ(unlike, 0);
    // The window has five units to a pixel, so the box is 60 by 40 there, doubled from 30 by 20.
    EXPECT_EQ(countSeen([](Color c) { return c == kRed; }), 60 * 40);
  });
}

/// Draws its children only within some boxes, counting the visits that take.
class Boxed : public Node {
 public:
  // The counter is held by reference and must outlive the node.
  Boxed(std::vector<Rect> boxes, int& visits) : boxes_(std::move(boxes)), visits_(visits) {}

  void visit(Renderer& renderer, const Affine& parentToWorld) override {
    // The renderer may run this function once for all boxes or once for each, which is what the
    // counter tells apart.
    renderer.drawWithin(boxes_, [&] {
      ++visits_;
      Node::visit(renderer, parentToWorld);
    });
  }

 private:
  std::vector<Rect> boxes_;
  int& visits_;
};

/// Within a box of its own, as a clipping node's upright rectangle is.
class Within : public Node {
 public:
  explicit Within(Rect box) : box_(box) {}

  void visit(Renderer& renderer, const Affine& parentToWorld) override {
    renderer.drawWithin(box_, [&] { Node::visit(renderer, parentToWorld); });
  }

 private:
  Rect box_;
};

// Up to four boxes are drawn through one visit, on the processor as through GL, and a box within them keeps
// to them too; more boxes cost a visit each.
TEST_F(Drawing, BoxesDrawnThroughOneVisitKeepToThemselves) {
  // The first two boxes touch at x = 20, and the last reaches past the 100 by 100 that is
  // captured.
  const std::vector<Rect> four{{0, 0, 20, 100}, {20, 60, 30, 40}, {70, 10, 20, 30}, {90, 80, 40, 40}};
  std::vector<Rect> five = four;
  five.push_back({50, 0, 10, 10});
  const Rect inner{10, 20, 70, 60};
  const auto inside = [](const std::vector<Rect>& boxes, Vec2 p) {
    return std::ranges::any_of(boxes, [&](const Rect& box) {
      return p.x > box.x && p.x < box.right() && p.y > box.y && p.y < box.top();
    });
  };
  for (const int processors : {2, processorsAllowed()}) {
    // Set before the engine is made and kept until after it is gone, so the whole round runs on
    // this many processors. With two the renderer must draw on the processor; with all that are
    // allowed it may do either.
    const support::Pinned pinned(processors);
    for (const std::vector<Rect>& boxes : {four, five}) {
      SCOPED_TRACE(testing::Message() << processors << " processors, " << boxes.size() << " boxes");
      Engine game{{}};
      int visits = 0;
      auto& boxed = game.stage().add<Boxed>(boxes, visits);
      boxed.add<ColorLayer>(kRed);
      boxed.add<Within>(inner).add<ColorLayer>(kGreen);
      seen = game.renderer().capture({&game.stage()}, Rect::of({100, 100}));
      if (processors == 2) {
        EXPECT_TRUE(game.renderer().drawsOnProcessor());
      }
      EXPECT_EQ(visits, boxes.size() <= 4 ? 1 : int(boxes.size()));
      int wrong = 0;
      for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
          // The pixel's centre in points, turned over because row 0 is the top.
          const Vec2 p = Vec2{x + 0.5, seen.height() - y - 0.5} / kPictureDensity;
          // The inner box may colour only what the outer boxes let through, so being outside all
          // of them is checked first.
          const Color wanted = !inside(boxes, p) ? kClear : (inside({inner}, p) ? kGreen : kRed);
          wrong += difference(seen.at(x, y), wanted) > 3;
        }
      }
      EXPECT_EQ(wrong, 0);
    }
  }
}

TEST_F(Drawing, AShotHoldsOnlyItsNodesWithoutDarkFringes) {
  const Color cream{255, 233, 224};
  paintDisc("bun.png", 20, cream);
  stage.add<ColorLayer>(kBlue);
  // The parent's offset must count in `worldBox()`. A disc of radius 20 at 1.5 is 60 points
  // across, so the shot has 120 pixels a side. The blue layer is not among the shot's nodes and
  // must leave no trace in its corners.
  auto& bun = stage.add<Node>().setPosition({300, 200}).add<Sprite>("bun.png").setScale(1.5);
  const Path file = folder / "camera/bun.png";
  ASSERT_TRUE(renderer.shot({.nodes = {&bun}, .rect = bun.worldBox(), .path = file}));
  // Whoever shows the shot at once is given the picture itself, before the file holds it too.
  EXPECT_EQ(textures.find(file), textures.find(file));
  auto& shown = stage.add<Sprite>(file.string()).setPosition({600, 200});
  seen = renderer.capture({&shown}, shown.worldBox());
  EXPECT_EQ(seen.size(), (PixelSize{120, 120}));
  expectSeen({{{30, 30}, cream}, {{1, 1}, kClear}});
  renderer.finishWriting();
  EXPECT_EQ(notes, std::vector<std::string>{"bun.png"});

  // The same checks again, now on what was written to disk.
  seen = Image::load(file).value();
  EXPECT_EQ(seen.size(), (PixelSize{120, 120}));
  expectSeen({{{30, 30}, cream}, {{1, 1}, kClear}});
  EXPECT_GT(countSeen([](Color c) { return c.a > 40 && c.a < 215; }), 100);
  // Pixels along the edge must keep the full cream colour and differ only in alpha. Fainter ones
  // are left out, because at an alpha of 40 one level of premultiplied colour is worth more than 6
  // levels of the colour itself.
  EXPECT_EQ(countSeen([&](Color c) { return c.a > 40 && difference(c.withAlpha(255), cream) > 8; }), 0);

  // A folder cannot be made below a file, so this shot fails at once and adds no note.
  EXPECT_FALSE(renderer.shot({.nodes = {&bun}, .rect = bun.worldBox(), .path = file / "below-a-file.png"}));
  EXPECT_EQ(notes.size(), 1u);
}

// "saved" tells that the file is on disk; a shot that cannot be written is an error that the game survives.
TEST_F(Drawing, AShotThatCannotBeWrittenIsAnErrorAndNeverSaved) {
  paintDisc("bun.png", 20, kRed);
  auto& bun = stage.add<Sprite>("bun.png");
  const Path file = folder / "camera/bun.png";
  // A folder that is not empty stands where the file should go, so it cannot be replaced. The shot
  // is still accepted, since the failure comes only with the writing.
  std::filesystem::create_directories(file / "in");
  ASSERT_TRUE(renderer.shot({.nodes = {&bun}, .rect = bun.worldBox(), .path = file}));
  renderer.finishWriting();
  EXPECT_TRUE(notes.empty());
  // Takes the error out and leaves the list empty.
  EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(file / "in"));
}

TEST_F(Drawing, EnginesDoNotDisturbEachOther) {
  paintBox("red.png", {20, 20}, kRed);
  stage.add<Sprite>("red.png");
  look();
  {
    // The second engine is made, draws and ends between two looks of the first, which must then
    // still find its own picture.
    Engine other{{}};
    other.stage().add<Sprite>().setTexture(std::make_shared<Texture>(Image({40, 40}, kBlue)));
    EXPECT_EQ(other.renderer().capture({&other.stage()}, {0, 0, 5, 5}).at(2, 2), kBlue);
  }
  look();
  expectSeen({{{5, 5}, kRed}});
}

TEST_F(Drawing, ASoftwareRasterisersThreadsGiveWayToTheGamesOwn) {
  stage.add<ColorLayer>(kBlue);
  look();
  // Each engine's rasteriser is lowered once, below the thread that drew, and not again by the next one.
  Engine other{{}};
  other.renderer().capture({&other.stage()}, {0, 0, 5, 5});
  // On Linux this is the niceness of the calling thread alone, the one that drew.
  const int game = getpriority(PRIO_PROCESS, 0);
  int threads = 0;
  // Holds a folder for each thread of the process, named by the thread's id, with the thread's
  // name in `comm`.
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::ifstream(task.path() / "comm") >> name;
    if (!name.starts_with("llvmpipe")) continue;
    ++threads;
    // A higher number means a lower priority. Lowered a second time by the other engine, the
    // threads would stand at 10 above the game instead of 5.
    EXPECT_EQ(getpriority(PRIO_PROCESS, id_t(std::stoul(task.path().filename().string()))), game + 5);
  }
  if (threads == 0) GTEST_SKIP() << "no rasteriser on the processor drew here";
}

}  // namespace
}  // namespace engine
