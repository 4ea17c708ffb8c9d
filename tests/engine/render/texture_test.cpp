/*
 * Checks pictures on their way from file to screen: saving and decoding, premultiplying and
 * halving against plain one-pixel arithmetic, and how the texture cache names, shares, keeps and
 * drops textures. Many tests paint files into the fixture's folder, ask the cache or a sprite for
 * them, then look at the stage. Weak pointers tell whether a texture is gone without keeping it
 * alive, and repainting a file tells when it was decoded.
 */
#include <SDL.h>

#include <sched.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <future>
#include <map>
#include <thread>

#include "engine/core/processors.h"
#include "engine/render/decode_pool.h"
#include "engine/render/render_texture.h"
#include "engine/render/studio.h"
#include "support/pinned.h"

namespace engine {
namespace {

using Textures = StudioTest;

// Sizes, touches and stamping into a render texture must work before anything starts SDL's video,
// which the last line checks. Nothing here may call look before that.
TEST_F(Textures, LogicNeedsNoGl) {
  paint("corner.png", {40, 20}, [](Vec2 p) { return p.x < 10 && p.y < 10 ? kRed : kClear; });
  auto& sprite = stage.add<Sprite>("corner.png").setAnchor({0, 0});
  stage.add<RenderTexture>(Size{50, 50}).stamp(sprite);

  EXPECT_EQ(sprite.size(), (Size{40, 20}));
  EXPECT_TRUE(sprite.isTouchOpaque({5, 5}));
  // The first two points are inside the picture but transparent, the last two outside it. At -0.2,
  // rounding toward zero would land on the opaque first column, so the bounds have to be tested
  // before converting to a pixel.
  for (const Vec2 point : {Vec2{5, 15}, {35, 5}, {-0.2, 5}, {40, 20}})
    EXPECT_FALSE(sprite.isTouchOpaque(point));
  // Flipping both ways mirrors the red corner within the 40 by 20 picture: what was at (5, 5) is
  // now touched at (35, 15).
  sprite.setFlipX(true).setFlipY(true);
  EXPECT_TRUE(sprite.isTouchOpaque({35, 15}));
  EXPECT_FALSE(sprite.isTouchOpaque({5, 5}));
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
}

// Reading the file again would take a frame's worth of decoding.
TEST_F(Textures, ADrawnPictureAnswersTouchesWithoutItsFile) {
  paint("corner.png", {40, 20}, [](Vec2 p) { return p.x < 10 && p.y < 10 ? kRed : kClear; });
  auto& sprite = stage.add<Sprite>("corner.png").setAnchor({0, 0});
  look();
  // With the file gone after the first draw, the answers below can come only from what was kept in
  // memory.
  std::filesystem::remove(fileOf("corner.png"));
  EXPECT_TRUE(sprite.isTouchOpaque({5, 5}));
  EXPECT_FALSE(sprite.isTouchOpaque({35, 5}));
}

// On two processors the decoders are lowered, and one for later runs only when nothing else would; on many
// they run as the game does, since the driver's threads would keep a lowered one waiting.
TEST(Decoders, RunForLaterOnlyInSpareTimeOnAFewProcessors) {
  const int all = processorsAllowed();
  struct Case {
    int processors;
    int now;
    int later;
  };
  for (const Case& wanted : {Case{2, SCHED_OTHER, SCHED_IDLE}, {all, SCHED_OTHER, SCHED_OTHER}}) {
    // The second case expects the behaviour of many processors, so it is skipped on a machine
    // whose whole allowance counts as few.
    if (wanted.processors <= kFewProcessors && wanted.later != SCHED_IDLE) continue;  // Not so many here.
    const support::Pinned pinned(wanted.processors);
    ASSERT_EQ(processorsAllowed(), wanted.processors);
    std::promise<int> now, later;
    {
      // Made after the pinning, so that the pool sees the reduced number of processors, and
      // destroyed before the pinning ends. The promises are declared outside this block and so
      // outlive the tasks that set them.
      DecodePool pool;
      // An argument of 0 asks for the policy of the calling thread, here the decoder running the
      // task.
      pool.post([&] { now.set_value(sched_getscheduler(0)); });
      pool.postSpare([&] { later.set_value(sched_getscheduler(0)); });
      // Waits until the task has run, so the pool cannot be torn down before both policies are
      // known.
      EXPECT_EQ(now.get_future().get(), wanted.now) << wanted.processors;
      EXPECT_EQ(later.get_future().get(), wanted.later) << wanted.processors;
    }
  }
  // The pinning has to undo itself at the end of each round, or later tests would run on fewer
  // processors.
  EXPECT_EQ(processorsAllowed(), all);
}

// Each byte is stored as its difference from the pixel to its left, which wraps round.
TEST_F(Textures, SavedPicturesReadBackPixelForPixel) {
  for (const PixelSize size : {PixelSize{1, 1}, {2, 3}, {37, 5}}) {
    Image image(size);
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        // Values wrap within a byte, so red runs 0, 97, 194, 35 along the top row. Alpha swings
        // between 255 - y and 0 from one column to the next, which makes the differences wrap as
        // well.
        image.at(x, y) = {uint8_t(x * 97 + y), uint8_t(255 - x * 31), uint8_t(x * y * 13),
                          uint8_t(x % 2 ? 0 : 255 - y)};
      }
    }
    const Path file = fileOf("saved.png");
    ASSERT_TRUE(image.save(file));
    ASSERT_EQ(Image::measure(file), size);
    const auto loaded = Image::load(file);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(std::ranges::equal(loaded->pixels(), image.pixels())) << size.width << " x " << size.height;
  }
}

TEST(Premultiplying, RoundsEveryChannelAndAlphaAsOnePixelDoes) {
  // Every level of a channel against every alpha, each channel differently, on an odd count of pixels so
  // that some are left over from the groups of four.
  Image image({256, 257});
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.at(x, y) = {uint8_t(x), uint8_t(255 - x), uint8_t(x * 7), uint8_t(y)};
    }
  }
  // Asked for bgra, premultiply also exchanges red and blue in place, so the expected pixel is
  // exchanged before comparing.
  const auto swapped = [](Color c) { return Color{c.b, c.g, c.r, c.a}; };
  for (const ChannelOrder order : {ChannelOrder::rgba, ChannelOrder::bgra}) {
    Image done = image;
    done.premultiply(order);
    // Mismatches are counted so that a broken rounding gives one failure for each order instead of
    // thousands.
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const Color wanted = premultiplied(image.at(x, y));
        wrong += !(done.at(x, y) == (order == ChannelOrder::bgra ? swapped(wanted) : wanted));
      }
    }
    EXPECT_EQ(wrong, 0) << int(order);
  }
}

// Each pixel of a half is read between the pixels it covers, with eight-bit weights rounded as GL rounds
// them; sides of every kind, since the even ones are worked out four pixels at a time.
TEST(Halving, ReadsBetweenThePixelsEachHalfPixelCovers) {
  struct Tap {
    int near, far, weight;
  };
  // Finds the two source pixels around the centre of destination pixel i, and the weight of the
  // farther one in 256ths. From 24 to 12, i = 0 falls at 0.5: pixels 0 and 1, weight 128. From 13
  // to 6 it falls at 0.583, weight 149. At the last pixel, far is held to near, so a side of one
  // pixel reads itself twice.
  const auto tapAt = [](int i, int from, int to) {
    const double at = std::max(0.0, (i + 0.5) * from / to - 0.5);
    const int near = std::min(int(at), from - 1);
    return Tap{near, std::min(near + 1, from - 1), int(std::lround((at - near) * 256))};
  };
  // Adding 128 before the shift rounds halves up: 10 and 21 at weight 128 give 4096 >> 8, which is
  // 16 for 15.5.
  const auto mixed = [](int near, int far, int weight) {
    return (near * (256 - weight) + far * weight + 128) >> 8;
  };
  for (const PixelSize size : {PixelSize{24, 10}, PixelSize{18, 9}, PixelSize{13, 10}, PixelSize{2, 1},
                               PixelSize{1, 3}, PixelSize{31, 7}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    Image image(size);
    uint32_t seed = 7;
    for (Color& pixel : image.pixels()) {
      // A fixed seed with wrapping unsigned arithmetic gives the same noise on every run, so a
      // failure can be repeated.
      seed = seed * 1664525 + 1013904223;
      const auto alpha = uint8_t(seed >> 24);
      pixel = premultiplied({uint8_t(seed >> 16), uint8_t(seed >> 8), uint8_t(seed), alpha});
    }
    const Image half = image.halved();
    ASSERT_EQ(half.size(), halvedSize(size));
    int wrong = 0;
    for (int y = 0; y < half.height(); ++y) {
      const Tap row = tapAt(y, size.height, half.height());
      for (int x = 0; x < half.width(); ++x) {
        const Tap column = tapAt(x, size.width, half.width());
        const auto channel = [&](uint8_t Color::*of) {
          const auto read = [&](int at, int in) { return int(image.at(at, in).*of); };
          // Mixes along the row first, then between the two rows, rounding to eight bits after
          // each step. Keep this order: rounding in another order can change the last bit, and the
          // comparison is exact.
          return mixed(mixed(read(column.near, row.near), read(column.far, row.near), column.weight),
                       mixed(read(column.near, row.far), read(column.far, row.far), column.weight),
                       row.weight);
        };
        const Color& got = half.at(x, y);
        wrong += got.r != channel(&Color::r) || got.g != channel(&Color::g) || got.b != channel(&Color::b) ||
                 got.a != channel(&Color::a);
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(Textures, APictureNamedWithItsLargestScaleIsHalvedOnlyWhereTheDisplayLeavesItSharp) {
  // The left half is red, the lower right blue and the upper right transparent, so a halved
  // texture that is flipped or shifted would fail the checks below.
  paint("pair.png", {40, 20}, [](Vec2 p) { return p.x < 20 ? kRed : kBlue.withAlpha(p.y < 10 ? 255 : 0); });
  TextureCache& textures = engine.textures();
  const TexturePtr whole = textures.get("pair.png");
  // The expected halvings follow from the display scale times the scale in the name: 1 x 0.5
  // allows one, 1 x 0.25 two, 2 x 0.25 one again, and 0.6 none. Even 0.01 stops at two, and a
  // display scale of 0 gives none.
  const struct {
    double display;
    const char* name;
    int halvings;
  } cases[] = {{0, "pair.png@0.5", 0},  {1, "pair.png@0.6", 0},  {1, "pair.png@0.5", 1},
               {1, "pair.png@0.25", 2}, {1, "pair.png@0.01", 2}, {2, "pair.png@0.25", 1}};
  for (const auto& [display, name, halvings] : cases) {
    SCOPED_TRACE(std::string(name) + " at " + std::to_string(display));
    // Set before the texture is asked for, as the same name must give a different size on a
    // different display.
    textures.setDisplayScale(display);
    const TexturePtr texture = textures.get(name);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->pixelSize(), (PixelSize{80 >> halvings, 40 >> halvings}));
    if (halvings == 0) {
      // Unhalved, the scaled name must share the texture of the plain name, not hold a second
      // copy.
      EXPECT_EQ(texture, whole);
    }
    // A halved texture is smaller in design pixels too, so points shrink with it: after two
    // halvings (30, 5) becomes (7.5, 1.25).
    const double shrink = 1.0 / (1 << halvings);
    EXPECT_TRUE(texture->isOpaqueAt(Vec2{30, 5} * shrink));
    EXPECT_FALSE(texture->isOpaqueAt(Vec2{30, 15} * shrink));

    stage.removeChildren();
    // Scaling up by the same factor brings every case back to 40 by 20, so one set of points
    // serves them all.
    stage.add<Sprite>().setTexture(texture).setAnchor({0, 0}).setScale(1 << halvings);
    look();
    expectSeen({{{10, 15}, kRed}, {{30, 5}, kBlue}, {{30, 15}, kClear}});
  }
  EXPECT_TRUE(errors.empty());
}

// Drawing on the processor, the frame that first draws a large picture small makes its levels; once it has
// been drawn so, it is decoded with them when asked for again, and looks as it did.
TEST_F(Textures, APictureOnceDrawnSmallIsDecodedWithItsLevelsWhenAskedForAgain) {
  const support::Pinned pinned(2);
  // Stripes three pixels wide, one blue and two red, are fine enough for the result at a small
  // scale to depend on how the levels are made.
  const auto stripes = [](Vec2 p) { return int(p.x * kPictureDensity) % 3 ? kRed : kBlue.withAlpha(100); };
  paint("small.png", {64, 64}, stripes);
  paint("large.png", {64, 64}, stripes);
  textures.startPrefetching();
  // Returns a copy of the capture, since the next look overwrites seen. The sprite is taken off
  // again so that it does not keep the texture in use.
  const auto drawn = [&](const TexturePtr& texture, double scale) {
    stage.removeChildren();
    stage.add<Sprite>().setTexture(texture).setAnchor({0, 0}).setScale(scale);
    look({40, 40});
    stage.removeChildren();
    return seen;
  };
  // Held weakly, so that removeUnused can let the texture go.
  std::weak_ptr<const Texture> first = textures.get("small.png");
  const Image small = drawn(first.lock(), 0.3);
  ASSERT_TRUE(renderer.drawsOnProcessor());
  EXPECT_TRUE(first.lock()->drawnSmall());
  // Drawn at 0.6 the picture does not count as drawn small, which makes it the control: asked for
  // again, it must decode without levels.
  drawn(textures.get("large.png"), 0.6);
  EXPECT_FALSE(textures.get("large.png")->drawnSmall());
  ticks(1);
  textures.removeUnused();
  // The old texture has to be gone, or get could hand it back and nothing would be decoded anew.
  ASSERT_TRUE(first.expired());

  const TexturePtr again = textures.get("small.png");
  EXPECT_TRUE(again->decodesWithLevels());
  EXPECT_FALSE(textures.get("large.png")->decodesWithLevels());
  const Image smallAgain = drawn(again, 0.3);
  EXPECT_TRUE(std::ranges::equal(smallAgain.pixels(), small.pixels()));

  // A painting saved again under the same file learns it as well.
  Image painting(PixelSize{128, 128});
  // Gives column x the same stripe as paint did, and 128 pixels are 64 design pixels, so the
  // painting can be compared with the capture of small.png.
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) painting.at(x, y) = stripes({x / kPictureDensity, 0});
  const auto written = std::make_shared<std::atomic<bool>>(true);
  const Path file = folder / "painting.png";
  textures.keepPainting(file, painting, written);
  drawn(textures.get(file.string()), 0.3);
  textures.keepPainting(file, painting, written);
  const TexturePtr paintedAgain = textures.get(file.string());
  EXPECT_TRUE(paintedAgain->decodesWithLevels());
  EXPECT_TRUE(std::ranges::equal(drawn(paintedAgain, 0.3).pixels(), small.pixels()));
  EXPECT_TRUE(errors.empty());
}

TEST_F(Textures, SizesAreKnownBeforeThePictureIsAskedFor) {
  paint("wide.png", {40, 20}, [](Vec2) { return kRed; });
  // Asked before get, so the size cannot come from a texture that is already loaded.
  EXPECT_EQ(textures.sizeOf("wide.png"), (Size{40, 20}));
  EXPECT_EQ(textures.sizeOf("wide.png"), textures.get("wide.png")->size());
  // A missing file gives an empty size, and merely asking for it reports no error.
  EXPECT_FALSE(textures.sizeOf("missing.png"));
  EXPECT_TRUE(errors.empty());
}

TEST_F(Textures, DamagedFilesReadAsAbsent) {
  paintDisc("good.png", 20, kRed);
  const std::string good = *readFile(fileOf("good.png"));
  std::string scrambled = good;
  scrambled.replace(60, 40, 40, 'x');
  // Empty, not a picture, cut short, and whole in length but overwritten in the middle. The
  // scrambled bytes come last, so they are what the sprite below finds in bad.png.
  for (const std::string& bytes : {std::string(), std::string("text"), good.substr(0, 90), scrambled}) {
    ASSERT_TRUE(writeFile(fileOf("bad.png"), bytes));
    EXPECT_FALSE(textures.find(fileOf("bad.png")));
  }

  // Damage in the middle of a resource shows only when it is decoded.
  stage.add<Sprite>("bad.png");
  stage.add<Sprite>("missing.png");
  look();
  look();
  EXPECT_EQ(countSeen([](Color c) { return c.a != 0; }), 0);
  // Two frames are drawn but two errors expected, one for each picture: a failed picture is not
  // reported again on every frame.
  EXPECT_EQ(std::exchange(errors, {}).size(), 2u);
}

// Whole in its first and last bytes, and far larger than any picture.
TEST_F(Textures, AFileLargerThanAnyReadIsDamaged) {
  paintDisc("good.png", 20, kRed);
  const Path file = fileOf("good.png");
  const std::string good = *readFile(file);
  // Shows that the file loads at its ordinary size, so the refusal below is due to its length.
  ASSERT_TRUE(Image::load(file));
  std::filesystem::resize_file(file, kReadLimit + 1);
  // Opening for both reading and writing keeps the contents, where writing alone would empty the
  // file. The stream is a temporary, so it is closed and flushed before the file is measured.
  std::ofstream(file, std::ios::in | std::ios::out | std::ios::binary)
      .seekp(-12, std::ios::end)
      .write(good.data() + good.size() - 12, 12);
  // Measuring still succeeds on the oversized file; loading is what must refuse it.
  EXPECT_TRUE(Image::measure(file));
  EXPECT_FALSE(Image::load(file));
}

TEST_F(Textures, EmptyingTheCacheSparesLiveNodes) {
  paintBox("shown.png", {20, 20}, kRed);
  paintBox("idle.png", {20, 20}, kRed);
  auto& sprite = stage.add<Sprite>("shown.png");
  const std::weak_ptr idle = textures.get("idle.png");

  textures.removeUnused();
  EXPECT_TRUE(idle.expired());
  EXPECT_EQ(textures.get("shown.png"), sprite.texture());
  // The second round clears the cache after the sprite has been drawn again, so recovering once is
  // not enough.
  for (int round = 0; round < 2; ++round) {
    textures.clear();
    look();
    expectSeen({{{5, 5}, kRed}});
  }
}

// Each of these takes three eighths of the room for pictures that nothing shows.
TEST_F(Textures, UnusedPicturesGoLongestUnusedFirstOnceTheyOutgrowTheSpareRoom) {
  // The side of a square whose pixels fill three eighths of the spare room. Two unused squares
  // take 6/8 and fit; a third makes 9/8, so one has to go.
  const int side = int(std::sqrt(TextureCache::kSpareBytes * 3 / 8 / sizeof(Color)));
  std::map<std::string, Ref<Sprite>> shown;
  std::map<std::string, std::weak_ptr<const Texture>> kept;
  for (const std::string name : {"first", "second", "third", "fourth"}) {
    ASSERT_TRUE(Image({side, side}, kRed).save(fileOf(name + ".png")));
    shown[name] = stage.add<Sprite>(name + ".png");
    kept[name] = shown[name]->texture();
  }
  // Tiny and unused from the start, yet expected to stay throughout: it is a large picture that
  // has to make room.
  paintBox("brush.png", {4, 4}, kRed);
  kept["brush"] = textures.get("brush.png");
  const auto stillKept = [&] {
    std::string names;
    // The map is sorted by name, so the list comes out in alphabetical order whatever the order of
    // loading or dropping.
    for (const auto& [name, picture] : kept) names += picture.expired() ? "" : name + " ";
    return names;
  };

  // Second is dropped before first, so the one unused longest is neither the first loaded nor the
  // first by name. Each removal gets a tick of its own.
  for (const std::string name : {"second", "first"}) {
    shown[name].remove();
    ticks(1);
  }
  EXPECT_EQ(stillKept(), "brush first fourth second third ") << "three quarters are spare";
  shown["third"].remove();
  ticks(1);
  EXPECT_EQ(stillKept(), "brush first fourth third ") << "the one unused longest went";
}

TEST_F(Textures, NamesFollowTheSearchPaths) {
  paintBox("a.png", {10, 10}, kRed);
  ASSERT_TRUE(Image({60, 60}).save(folder / "package/img/x2/a.png"));
  EXPECT_EQ(textures.get("a.png")->size().width, 10);
  // The package folder now comes first, so the same name means its 60-pixel picture, 30 wide in
  // design pixels. The texture already loaded for a.png must not answer for it.
  engine.files().setSearchPaths({folder / "package", folder});
  EXPECT_EQ(textures.get("a.png")->size().width, 30);
}

TEST_F(Textures, SavingAgainChangesOnlyLaterSprites) {
  paintBox("saved.png", {20, 20}, kRed);
  stage.add<Sprite>(fileOf("saved.png"));
  // Overwrites the file while the first sprite still uses the old picture; that sprite must stay
  // red, and the one added next must not be given the red texture.
  paintBox("saved.png", {20, 20}, kBlue);
  stage.add<Sprite>(fileOf("saved.png")).setPosition({50, 0});
  look();
  expectSeen({{{5, 5}, kRed}, {{50, 5}, kBlue}});
}

TEST_F(Textures, BackgroundLoadsReportOnTheNextTickToLiveOwners) {
  paintBox("a.png", {20, 20}, kGreen);
  textures.startPrefetching();
  auto& leaver = stage.add<Node>();
  textures.loadInBackground("a.png", leaver, tell("gone"));
  textures.loadInBackground("a.png", stage, tell("loaded"));
  // Its owner leaves before the tick that would report, so "gone" must never be told.
  leaver.removeFromParent();
  // Even if decoding has already finished, nothing is told until the tick.
  EXPECT_EQ(story, "");
  ticks(1);
  EXPECT_EQ(story, "loaded");

  stage.add<Sprite>("a.png");
  look();
  expectSeen({{{5, 5}, kGreen}});
}

// A picture shows the file as it was when it was decoded, so repainting the files tells when that was.
TEST_F(Textures, PicturesHeldBackAreDecodedOnlyOnceDrawnCalledForOrAskedForAgain) {
  const auto paintAll = [&](Color color) {
    for (const char* name : {"drawn.png", "called.png", "asked.png"}) paintBox(name, {20, 20}, color);
  };
  // Waits long enough for any decoding already under way to end, so that the next repainting
  // cannot race with it.
  const auto letDecodersFinish = [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); };
  textures.startPrefetching();
  paintAll(kRed);
  {
    const TextureCache::HoldBack outOfSight(textures);
    stage.add<Sprite>("drawn.png").setPosition({20, 50});
    stage.add<Sprite>("asked.png").setPosition({60, 50});
    // Lies beyond the 100 design pixels that the first look captures, so that look does not draw
    // it.
    stage.add<Sprite>("called.png").setPosition({200, 50});
    textures.get("asked.png");
  }
  // Asked for outside the holding scope, this one is decoded now, while the files are still red.
  textures.get("asked.png");
  letDecodersFinish();
  // From here a picture showing blue was not decoded before this point: drawn.png waits for the
  // look below, while asked.png stays red.
  paintAll(kBlue);
  look();
  expectSeen({{{20, 50}, kBlue}, {{60, 50}, kRed}});

  // Calls for what is still held back, so called.png is decoded while its file is blue. The green
  // painted afterwards must show nowhere.
  textures.decodeHeldBack();
  letDecodersFinish();
  paintAll(kGreen);
  look({250, 100});
  expectSeen({{{20, 50}, kBlue}, {{60, 50}, kRed}, {{200, 50}, kBlue}});
}

TEST_F(Textures, FrameSequencesPlayForwardAndBackward) {
  for (const char* name : {"f1.png", "f2.png", "f3.png"}) paintBox(name, {4, 4}, kRed);
  auto& sprite = stage.add<Sprite>();
  sprite.line(image("f", 3, 2 * kTick), imageRange("f", 1, 2, 2 * kTick).reverse(), tell("!"));
  // One tick in, the samples fall in the middle of each two-tick frame and not on its edge.
  ticks(1);
  // Takes the digit from the picture's name every two ticks: 1, 2, 3 forward, then 2, 1 from the
  // reversed range. The "!" is told once that ends, and the sixth sample shows that the last
  // picture stays.
  for (int frame = 0; frame < 6; ++frame, ticks(2)) story += sprite.imageName()[1];
  EXPECT_EQ(story, "12321!1");
}

// A picture that is off for a moment would otherwise be let go and decoded again at its next turn.
TEST_F(Textures, AFrameSequenceHoldsItsPicturesForAsLongAsItsSpriteLives) {
  for (const char* name : {"f1.png", "f2.png", "f3.png"}) paintBox(name, {4, 4}, kRed);
  auto& sprite = stage.add<Sprite>();
  sprite.cycle(image("f", 3, 2 * kTick));
  ticks(1);
  std::vector<std::weak_ptr<const Texture>> held;
  for (const char* name : {"f1.png", "f2.png", "f3.png"}) held.emplace_back(textures.find(name));
  // A round of three frames lasts six ticks, so eight ticks give every picture a time off the
  // sprite while unused ones are being removed.
  for (int tick = 0; tick < 8; ++tick, ticks(1)) {
    textures.removeUnused();
    for (const auto& picture : held) EXPECT_FALSE(picture.expired()) << "at tick " << tick;
  }

  // With the sprite gone nothing holds the sequence, so the same removal must now free all three
  // pictures.
  sprite.removeFromParent();
  ticks(1);
  textures.removeUnused();
  for (const auto& picture : held) EXPECT_TRUE(picture.expired());
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace engine
