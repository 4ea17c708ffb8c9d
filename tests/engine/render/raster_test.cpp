#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/gl_device.h"
#include "engine/render/raster.h"

namespace engine {
namespace {

using Filter = GlTexture::Filter;
using Mix = Batcher::Mix;
using Point = Batcher::Point;

constexpr PixelSize kFrame{160, 120};

/// Hard edges, soft ones, clear texels and every level of alpha, premultiplied in `order` as the decoders
/// give it to a device.
Image testPicture(ChannelOrder order) {
  Image image({48, 40});
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const double far = std::hypot(x - 24.0, y - 20.0);
      const auto alpha =
          uint8_t(far > 18 ? 0 : (far > 12 ? 255 * (18 - far) / 6 : ((x / 6 + y / 5) % 3 ? 255 : 90)));
      image.at(x, y) = {uint8_t(x * 5), uint8_t(y * 6), uint8_t(255 - x * 4), alpha};
    }
  }
  image.premultiply(order);
  return image;
}

std::vector<Image> levelsOf(Image image) {
  std::vector<Image> levels;
  levels.push_back(std::move(image));
  while (levels.back().width() > 1 || levels.back().height() > 1) levels.push_back(levels.back().halved());
  return levels;
}

/// The corners of `box` turned by `degrees` about its centre, with the whole picture on it.
std::vector<Point> quad(Rect box, double degrees, Color ink, Rect uv = {0, 0, 1, 1}) {
  const double turn = degrees * std::numbers::pi / 180;
  const Vec2 centre = box.centre();
  const auto at = [&](double x, double y, double u, double v) {
    const Vec2 off{x - centre.x, y - centre.y};
    return Point{float(centre.x + off.x * std::cos(turn) - off.y * std::sin(turn)),
                 float(centre.y + off.x * std::sin(turn) + off.y * std::cos(turn)), float(u), float(v), ink};
  };
  const Point a = at(box.x, box.y, uv.x, uv.top()), b = at(box.right(), box.y, uv.right(), uv.top());
  const Point c = at(box.x, box.top(), uv.x, uv.y), d = at(box.right(), box.top(), uv.right(), uv.y);
  return {a, b, c, c, b, d};
}

/// A fan of thin triangles round a centre, each sharing both long edges with its neighbours.
std::vector<Point> fan(Vec2 centre, double radius, int count, Color ink) {
  std::vector<Point> points;
  for (int i = 0; i < count; ++i) {
    const double from = 2 * std::numbers::pi * i / count, to = 2 * std::numbers::pi * (i + 1) / count;
    points.push_back({float(centre.x), float(centre.y), 0, 0, ink});
    points.push_back(
        {float(centre.x + radius * std::cos(from)), float(centre.y + radius * std::sin(from)), 0, 0, ink});
    points.push_back(
        {float(centre.x + radius * std::cos(to)), float(centre.y + radius * std::sin(to)), 0, 0, ink});
  }
  return points;
}

/// One device, drawing either through GL or on its own.
struct Device {
  explicit Device(bool own) : gl(std::make_shared<GlDevice>(nullptr)) {
    if (own && !gl->drawOnProcessor()) throw std::runtime_error("this GL cannot show our own pixels");
  }

  std::shared_ptr<GlDevice> gl;
  Batcher batcher{*gl};
};

/// What one case draws, given a device, a frame to draw into and the test picture.
using Scene = std::function<void(Device&, GlTexture& frame, GlTexture& picture, GlTexture& levels)>;

Image drawn(bool own, const Scene& scene) {
  Device device(own);
  device.gl->activate();
  GlTexture frame(*device.gl, kFrame, GlTexture::Format::rgba, nullptr);
  // As pictures are made from the files, taken over.
  const ChannelOrder order = device.gl->channelOrder();
  GlTexture picture(*device.gl, testPicture(order), order);
  GlTexture mipmapped(*device.gl, levelsOf(testPicture(order)), order);
  scene(device, frame, picture, mipmapped);
  device.batcher.flush();
  return device.gl->read(frame);
}

Pass passInto(GlTexture& target) {
  const Rect whole{0, 0, double(target.size().width), double(target.size().height)};
  return {.framebuffer = target.framebuffer(),
          .surface = target.size(),
          .viewport = whole,
          .view = whole,
          .visible = whole};
}

void add(Batcher& batcher, const Batcher::Material& material, const std::vector<Point>& points) {
  Point* to = batcher.append(material, points.size());
  for (const Point& point : points) *to++ = point;
}

constexpr Color kBack{40, 60, 90, 255};

/// How many levels apart the channel furthest apart is.
int channelsApart(Color a, Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

constexpr Color kWhiteInk{255, 255, 255, 255};

struct Case {
  std::string name;
  Scene scene;
  /// Of the pixels, how many may be further apart: a stencil's soft edge follows how fast its alpha changes,
  /// which GL judges over squares of four pixels and we pixel by pixel.
  double edges = 0.005;
  /// And how far apart they may be on average, in levels of the channel furthest apart.
  double apart = 0.5;
};

// Every way the game draws, once through GL and once on the processor: the two must agree to a level or two
// of a channel, apart from a few pixels along edges, which rounding may put on either side.
TEST(OwnDrawing, DrawsAsGlDoes) {
  const std::vector<Case> cases{
      {"turned and enlarged, blended over a colour",
       [](Device& d, GlTexture& frame, GlTexture& picture, GlTexture&) {
         d.batcher.setPass(passInto(frame));
         d.batcher.clear(kBack);
         add(d.batcher, {picture.name(), Filter::bilinear, Mix::over},
             quad({20, 10, 110, 90}, 23, kWhiteInk));
       }},
      {"texel for texel, replacing",
       [](Device& d, GlTexture& frame, GlTexture& picture, GlTexture&) {
         d.batcher.setPass(passInto(frame));
         d.batcher.clear(kBack);
         add(d.batcher, {picture.name(), Filter::nearest, Mix::replace}, quad({7, 9, 48, 40}, 0, kWhiteInk));
         add(d.batcher, {picture.name(), Filter::nearest, Mix::over}, quad({70, 30, 48, 40}, 180, kWhiteInk));
       }},
      {"each texel twice, as a half-size frame is shown",
       [](Device& d, GlTexture& frame, GlTexture& picture, GlTexture&) {
         d.batcher.setPass(passInto(frame));
         d.batcher.clear(kBack);
         add(d.batcher, {picture.name(), Filter::nearest, Mix::replace}, quad({9, 20, 96, 80}, 0, kWhiteInk));
         // Starting halfway through a texel, and on a part of the picture.
         add(d.batcher, {picture.name(), Filter::nearest, Mix::replace},
             quad({111.25, 70.5, 48, 40}, 0, kWhiteInk, {0.25, 0.25, 0.5, 0.5}));
       }},
      {"two texels to a pixel, as a picture shown texel for texel is in a half-size frame",
       [](Device& d, GlTexture& frame, GlTexture& picture, GlTexture&) {
         d.batcher.setPass(passInto(frame));
         d.batcher.clear(kBack);
         add(d.batcher, {picture.name(), Filter::bilinear, Mix::replace}, quad({4, 6, 24, 20}, 0, kWhiteInk));
         // Off the pixels' grid, which weighs the texels of each pair unevenly, and tinted.
         add(d.batcher, {picture.name(), Filter::bilinear, Mix::over},
             quad({40.3, 50.8, 24, 20}, 0, premultiplied({255, 200, 90, 200})));
         // From the middle of the picture, over what is there.
         add(d.batcher, {picture.name(), Filter::bilinear, Mix::over},
             quad({90.6, 10.2, 12, 10}, 0, kWhiteInk, {0.25, 0.25, 0.5, 0.5}));
       }},
      {"tinted, half seen, and light added",
       [](Device& d, GlTexture& frame, GlTexture& picture, GlTexture&) {
         d.batcher.setPass(passInto(frame));
         d.batcher.clear(kBack);
         add(d.batcher, {picture.name(), Filter::bilinear, Mix::over},
             quad({5, 5, 70, 60}, -10, premultiplied({255, 120, 40, 140})));
         add(d.batcher, {picture.name(), Filter::bilinear, Mix::over},
             quad({70, 40, 80, 70}, 5, {200, 200, 90, 0}));
       }},
      {"shrunk through mipmaps",
       [](Device& d, GlTexture& frame, GlTexture&, GlTexture& levels) {
         d.batcher.setPass(passInto(frame));
         d.batcher.clear(kBack);
         add(d.batcher, {levels.name(), Filter::mipmapped, Mix::over}, quad({10, 10, 14, 12}, 0, kWhiteInk));
         add(d.batcher, {levels.name(), Filter::mipmapped, Mix::over}, quad({60, 20, 30, 25}, 30, kWhiteInk));
         add(d.batcher, {levels.name(), Filter::mipmapped, Mix::over}, quad({100, 60, 50, 45}, 0, kWhiteInk));
       }},
      {"corners of their own colours, and a fan that shares its edges",
       [](Device& d, GlTexture& frame, GlTexture&, GlTexture&) {
         d.batcher.setPass(passInto(frame));
         d.batcher.clear(kBack);
         add(d.batcher, {.mix = Mix::over},
             {{5, 5, 0, 0, {255, 0, 0, 255}},
              {150, 20, 0, 0, {0, 128, 0, 128}},
              {40, 115, 0, 0, {0, 0, 0, 0}}});
         add(d.batcher, {.mix = Mix::over}, fan({100, 60}, 45, 37, premultiplied({250, 250, 250, 100})));
       }},
      {"erased, and kept within a picture",
       [](Device& d, GlTexture& frame, GlTexture& picture, GlTexture&) {
         d.batcher.setPass(passInto(frame));
         d.batcher.clear(kBack);
         add(d.batcher, {picture.name(), Filter::bilinear, Mix::erase},
             quad({10, 10, 60, 50}, 15, kWhiteInk));
         add(d.batcher, {picture.name(), Filter::bilinear, Mix::keep}, quad({80, 20, 70, 90}, 0, kWhiteInk));
       }},
      {"inside a soft stencil, and cut by one",
       [](Device& d, GlTexture& frame, GlTexture& picture, GlTexture&) {
         GlTexture mask(*d.gl, kFrame, GlTexture::Format::mask, nullptr);
         Pass masking = passInto(mask);
         masking.threshold = 0.3f;
         d.batcher.setPass(masking);
         d.batcher.clear({0, 0, 0, 0});
         add(d.batcher, {picture.name(), Filter::bilinear, Mix::over},
             quad({10, 5, 100, 100}, 40, kWhiteInk));
         Pass clipped = passInto(frame);
         d.batcher.setPass(clipped);
         d.batcher.clear(kBack);
         clipped.mask = mask.name();
         d.batcher.setPass(clipped);
         add(d.batcher, {.mix = Mix::replace}, quad({0, 0, 120, 120}, 0, {255, 220, 0, 255}));
         Pass cutting = passInto(frame);
         cutting.cutting = true;
         cutting.threshold = 0.f;
         d.batcher.setPass(cutting);
         add(d.batcher, {picture.name(), Filter::bilinear, Mix::over}, quad({100, 50, 50, 60}, 0, kWhiteInk));
         d.batcher.flush();
       },
       0.03, 1},
      {"kept within a shape's smooth edge, as a canvas is",
       [](Device& d, GlTexture& frame, GlTexture& picture, GlTexture&) {
         d.batcher.setPass(passInto(frame));
         d.batcher.clear(kBack);
         Pass cutting = passInto(frame);
         cutting.threshold = 0.3f;
         d.batcher.setPass(cutting);
         // Texel for texel, as a canvas's shape is laid over it, then turned and enlarged.
         add(d.batcher, {picture.name(), Filter::bilinear, Mix::keep}, quad({9, 10, 48, 40}, 0, kWhiteInk));
         add(d.batcher, {picture.name(), Filter::nearest, Mix::keep}, quad({60, 12, 48, 40}, 0, kWhiteInk));
         add(d.batcher, {picture.name(), Filter::bilinear, Mix::keep}, quad({75, 50, 80, 65}, 20, kWhiteInk));
       },
       0.03, 1},
      {"only where the viewport and the visible part let it",
       [](Device& d, GlTexture& frame, GlTexture& picture, GlTexture&) {
         d.batcher.setPass(passInto(frame));
         d.batcher.clear(kBack);
         Pass inner = passInto(frame);
         inner.viewport = {20, 10, 120, 90};
         inner.view = {0, 0, 60, 45};
         inner.visible = {5, 5, 40, 30};
         d.batcher.setPass(inner);
         add(d.batcher, {picture.name(), Filter::bilinear, Mix::over},
             quad({-10, -10, 90, 70}, 10, kWhiteInk));
       }},
  };
  for (const Case& test : cases) {
    const Image gl = drawn(false, test.scene);
    const Image own = drawn(true, test.scene);
    int astray = 0;
    double apart = 0;
    for (int y = 0; y < kFrame.height; ++y) {
      for (int x = 0; x < kFrame.width; ++x) {
        const Color a = gl.at(x, y), b = own.at(x, y);
        const int most = channelsApart(a, b);
        astray += most > 3;
        apart += most;
      }
    }
    const double pixels = kFrame.width * kFrame.height;
    EXPECT_LE(astray, pixels * test.edges) << test.name;
    EXPECT_LT(apart / pixels, test.apart) << test.name;
    // A case that drew nothing would agree too.
    int changed = 0;
    for (const Color pixel : own.pixels()) changed += pixel != kBack;
    EXPECT_GT(changed, 200) << test.name;
  }
}

// A background in a frame of half the window's size: from the second draw on it is read from the picture's
// half, which must look as the picture did, and must go once the picture is drawn into.
TEST(OwnDrawing, APictureAtTwoTexelsToAPixelIsReadFromItsHalf) {
  constexpr PixelSize kLarge{1024, 1024};
  constexpr PixelSize kTarget{600, 560};
  const auto picture = [&] {
    Image image(kLarge);
    for (int y = 0; y < kLarge.height; ++y) {
      for (int x = 0; x < kLarge.width; ++x) {
        // Stripes a texel wide across a gradient, and clear corners, so that each pair mixes unlike texels.
        const auto alpha = uint8_t(std::hypot(x - 512.0, y - 512.0) > 600 ? 0 : 255 - y / 8);
        image.at(x, y) = {uint8_t(x % 2 ? 250 : x / 5), uint8_t(y % 3 * 100), uint8_t(x ^ y), alpha};
      }
    }
    image.premultiply(ChannelOrder::bgra);
    std::vector<Image> levels;
    levels.push_back(std::move(image));
    return std::make_unique<raster::Surface>(std::move(levels));
  };
  // Surfaces keep colour blue first.
  constexpr Color back{kBack.b, kBack.g, kBack.r, kBack.a};
  const auto draw = [&](const raster::Surface& from, Vec2 corner, Color tint, raster::Blend blend) {
    raster::Surface target(kTarget, false);
    raster::clear(target, kBack);
    const raster::Box whole{0, 0, kTarget.width, kTarget.height};
    const float x0 = float(corner.x), y0 = float(corner.y), x1 = x0 + 512, y1 = y0 + 512;
    const std::vector<raster::Point> corners{{x0, y0, 0, 0, tint}, {x1, y0, 1, 0, tint},
                                             {x0, y1, 0, 1, tint}, {x0, y1, 0, 1, tint},
                                             {x1, y0, 1, 0, tint}, {x1, y1, 1, 1, tint}};
    raster::draw({.target = &target,
                  .projection = {2.0F / float(kTarget.width), 2.0F / float(kTarget.height), -1, -1},
                  .viewport = whole,
                  .scissor = whole,
                  .picture = &from,
                  .sampling = raster::Sampling::bilinear,
                  .blend = blend},
                 corners);
    return target.level(0);
  };
  const auto furthest = [](const Image& a, const Image& b) {
    int most = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i)
      most = std::max(most, channelsApart(a.pixels()[i], b.pixels()[i]));
    return most;
  };

  struct Drawn {
    std::string name;
    Vec2 corner;
    Color tint;
    raster::Blend blend;
  };
  const std::vector<Drawn> cases{
      {"replacing what is there", {40, 20}, kWhiteInk, raster::Blend::replace},
      {"tinted, over what is there", {-100, 70}, premultiplied({255, 200, 90, 200}), raster::Blend::over},
      {"a quarter of a pixel off the grid, where it is not read",
       {40.25, 20.5},
       kWhiteInk,
       raster::Blend::over},
  };
  for (const Drawn& c : cases) {
    const auto read = picture();
    const Image first = draw(*read, c.corner, c.tint, c.blend);
    ASSERT_NE(read->half(), nullptr) << c.name;
    const Image fromHalf = draw(*read, c.corner, c.tint, c.blend);
    const bool onGrid = c.corner.x == std::floor(c.corner.x);
    // Rounding may move a row's weights by one in 128.
    EXPECT_LE(furthest(first, fromHalf), onGrid ? 2 : 0) << c.name;
    int shown = 0;
    for (const Color pixel : fromHalf.pixels()) shown += pixel != back;
    EXPECT_GT(shown, 100000) << c.name;
    // What was read: a half painted green shows only where it is read.
    auto& half = const_cast<Image&>(*read->half());
    std::ranges::fill(half.pixels(), Color{0, 255, 0, 255});
    EXPECT_EQ(furthest(fromHalf, draw(*read, c.corner, c.tint, c.blend)) > 100, onGrid) << c.name;
  }

  // Drawn into, the picture is read as it is now.
  const auto read = picture();
  draw(*read, {40, 20}, kWhiteInk, raster::Blend::replace);
  raster::clear(*read, {255, 0, 0, 255});
  EXPECT_EQ(read->half(), nullptr);
  const Image after = draw(*read, {40, 20}, kWhiteInk, raster::Blend::replace);
  EXPECT_EQ(after.at(300, 280), (Color{0, 0, 255, 255}));

  // A small picture, or one with an odd side, keeps no half.
  EXPECT_FALSE(raster::Surface(PixelSize{512, 512}, false).halves());
  EXPECT_FALSE(raster::Surface(PixelSize{1025, 1024}, false).halves());
  EXPECT_TRUE(raster::Surface(kLarge, false).halves());
}

}  // namespace
}  // namespace engine
