/*
 * Measures the cost of a frame in which `count` blended, turning sprites move over a backdrop.
 * Both pictures are drawn in code and saved to a scratch folder, an engine is rooted there, and a
 * frame callback moves the sprites during each tick that the meter times. The results go to
 * standard output as key=value pairs.
 */
#include <fmt/core.h>

#include <algorithm>

#include "bench/bench.h"
#include "bench/frame_meter.h"
#include "bench/samples.h"
#include "drive/scratch_folder.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

namespace bench {
namespace {

using engine::Image;
using engine::Vec2;

constexpr int kSpritePixels = 128;
constexpr int kWarmUpFrames = 20;
constexpr int kFrames = 200;

Image backdrop() {
  Image image({int(kDisplay.width), int(kDisplay.height)});
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.at(x, y) = {uint8_t(255 * x / image.width()), uint8_t(255 * y / image.height()), 200};
    }
  }
  return image;
}

// A two-coloured ball with a soft edge, so that it needs blending and is seen to turn.
Image ball() {
  constexpr double kRadius = kSpritePixels / 2.0;
  Image image({kSpritePixels, kSpritePixels});
  for (int y = 0; y < kSpritePixels; ++y) {
    for (int x = 0; x < kSpritePixels; ++x) {
      // How deep the pixel's centre lies inside the circle, negative outside it. Halving this
      // makes a ramp two pixels wide: a depth of 1 gives alpha 127, 2 or more gives 255. The clamp
      // has to come before the cast, as a negative number does not fit a uint8_t.
      const double inside = kRadius - distance(Vec2{x + 0.5, y + 0.5}, {kRadius, kRadius});
      const auto colour = engine::Color::hex(x < kRadius ? 0xff6f91 : 0xffd75e);
      image.at(x, y) = colour.withAlpha(uint8_t(255 * std::clamp(inside / 2, 0.0, 1.0)));
    }
  }
  return image;
}

struct Mover {
  engine::Ref<engine::Node> sprite;
  Vec2 step;
  double turn;

  void advance(const engine::Rect& area) {
    engine::Node& node = *sprite;
    node.shift(step).setRotation(node.rotation() + turn);
    // The step turns only after the node has crossed an edge, so the node may stand outside by up
    // to one step until the next frame takes it back.
    if (node.x() < area.x || node.x() > area.right()) step.x = -step.x;
    if (node.y() < area.y || node.y() > area.top()) step.y = -step.y;
  }
};

}  // namespace

void sprites(int count) {
  // Declared before the engine, so that it is destroyed after it.
  const drive::ScratchFolder folder;
  const engine::Path pictures = folder.path() / "img/x2";
  if (!backdrop().save(pictures / "backdrop.png") || !ball().save(pictures / "ball.png")) {
    throw std::runtime_error("cannot write the benchmark's pictures");
  }

  FrameMeter meter;
  engine::Engine world({.root = folder.path(), .pixels = kDisplay});
  world.files().setSearchPaths({folder.path()});
  meter.attach(world);

  const engine::Rect area = world.screen().rect();
  engine::Random& random = world.random();
  world.stage().add<engine::Sprite>("backdrop.png").setPosition(area.centre());
  std::vector<Mover> movers;
  for (int i = 0; i < count; ++i) {
    auto& sprite = world.stage().add<engine::Sprite>("ball.png");
    sprite.setPosition({random.real(0, area.width), random.real(0, area.height)});
    movers.push_back({sprite, {random.real(-3, 3), random.real(-3, 3)}, random.real(-4, 4)});
  }
  // The callback holds `movers` and `area` by reference, so the world may tick only while this
  // function runs.
  world.stage().everyFrame([&] {
    for (Mover& mover : movers) mover.advance(area);
  });

  Samples own, whole;
  int drawCalls = 0;
  // Frames -20 to -1 are measured but thrown away; 0 to 199 give the 200 samples.
  for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
    const FrameCost cost = meter.measure([&] { world.tick(); });
    if (frame < 0) continue;
    own.add(cost.ownMs);
    whole.add(cost.wholeMs);
    drawCalls = std::max(drawCalls, cost.drawCalls);
  }
  fmt::print("sprites={} draw_calls={} own_ms={:.3f} p99_ms={:.2f}\n", count, drawCalls, own.median(),
             whole.percentile(99));
  fmt::print("median_ms={:.2f}\n", whole.median());
}

}  // namespace bench
