#include "framework/transition.h"

#include <algorithm>

#include "engine/render/clipping_node.h"
#include "engine/render/color_layer.h"
#include "engine/render/draw_node.h"

namespace zq {
namespace {

using namespace engine;

void fadeThrough(const Transition& transition, Node& overlay, Node& from, Node& to) {
  to.setVisible(false);
  const auto swap = [&from, &to] {
    from.setVisible(false);
    to.setVisible(true);
  };
  overlay.add<ColorLayer>(transition.color.withAlpha(0))
      .line(fadeIn(transition.time / 2), swap, fadeOut(transition.time / 2));
}

/// Dots that cover the screen at progress 0 and shrink away in a diagonal wave.
void drawDots(DrawNode& dots, double progress) {
  constexpr double kPitch = 60, kCoveringRadius = kPitch * 0.75, kWaveWidth = 0.5;
  const Size screen = dots.screen().size();
  dots.clear();
  for (double y = kPitch / 2; y < screen.height + kPitch / 2; y += kPitch) {
    for (double x = kPitch / 2; x < screen.width + kPitch / 2; x += kPitch) {
      const double along = (x + y) / (screen.width + screen.height + kPitch);
      const double left = 1 + (along - progress * (1 + kWaveWidth)) / kWaveWidth;
      if (left > 0) dots.drawDot({x, y}, kCoveringRadius * std::min(left, 1.0), kWhite);
    }
  }
}

void meltAway(const Transition& transition, Node& overlay, Node& from) {
  auto& clip = overlay.add<ClippingNode>();
  from.moveToParent(clip, 0);
  auto& dots = clip.addStencil<DrawNode>();
  drawDots(dots, 0);
  dots.run(tween(transition.time, [&dots](Node&, double progress) { drawDots(dots, progress); }));
}

}  // namespace

void playTransition(const Transition& transition, Node& overlay, Node& from, Node& to) {
  switch (transition.kind) {
    case Transition::Kind::cut: break;
    case Transition::Kind::fade: fadeThrough(transition, overlay, from, to); break;
    case Transition::Kind::fadetr: meltAway(transition, overlay, from); break;
  }
}

}  // namespace zq
