#include "framework/transition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/clipping_node.h"
#include "engine/render/color_layer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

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

/// Dots that cover the screen at progress 0 and shrink away in a diagonal wave. Each dot is a picture of a
/// disc with a one-pixel soft rim, not a fan of triangles: a software rasteriser fills a few quads far faster
/// than the thousands of slivers that smooth edges take, and nothing has to be built anew each frame.
class Dots : public Node {
 public:
  Dots() {
    for (int level = 0; level < kLevels; ++level) discs_[level] = disc(1 << level);
  }

  void setProgress(double progress) { progress_ = progress; }

 protected:
  void draw(Renderer& renderer, const Affine& toWorld) override {
    constexpr double kPitch = 60, kCoveringRadius = kPitch * 0.75, kWaveWidth = 0.5;
    const double pixelsPerUnit = std::sqrt(std::abs(toWorld.determinant())) * renderer.density();
    const Size screen = this->screen().size();
    std::array<std::vector<Dot>, kLevels> byLevel;
    for (double y = kPitch / 2; y < screen.height + kPitch / 2; y += kPitch) {
      for (double x = kPitch / 2; x < screen.width + kPitch / 2; x += kPitch) {
        const double along = (x + y) / (screen.width + screen.height + kPitch);
        const double left = 1 + (along - progress_ * (1 + kWaveWidth)) / kWaveWidth;
        if (left <= 0) continue;
        const double pixels = kCoveringRadius * std::min(left, 1.0) * pixelsPerUnit;
        int level = 0;
        while (level + 1 < kLevels && (1 << level) < pixels) ++level;
        byLevel[level].push_back({{x, y}, pixels});
      }
    }
    // White over white adds up the same in any order, so each disc needs only one draw call.
    for (int level = 0; level < kLevels; ++level) {
      const Texture& picture = *discs_[level];
      const Affine centred = Affine::translation({-picture.size().width / 2, -picture.size().height / 2});
      for (const Dot& dot : byLevel[level]) {
        // One smaller than the smallest disc at half size is that disc, fainter by what it lacks in area.
        const double shown = std::max(dot.pixels, (1 << level) / 2.0);
        const double scale = shown / (1 << level) * (kPictureDensity / pixelsPerUnit);
        const double fade = dot.pixels / shown;
        const Affine place = Affine::translation(dot.centre) * Affine::scaling({scale, scale}) * centred;
        renderer.drawPicture(picture, toWorld * place,
                             {kWhite.withAlpha(uint8_t(std::lround(255 * fade * fade)))});
      }
    }
  }

 private:
  /// The largest disc is drawn at no less than half its size, which keeps its rim one pixel wide and needs
  /// no mipmaps. Bigger dots enlarge it.
  static constexpr int kLevels = 8;

  struct Dot {
    Vec2 centre;
    double pixels;  ///< Its radius on the screen.
  };

  /// White, `radius` pixels to where the rim is half covered.
  static TexturePtr disc(int radius) {
    const int side = 2 * radius + 4;
    Image image({side, side}, kWhite.withAlpha(0));
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const double away = distance(Vec2{x + 0.5, y + 0.5}, {side / 2.0, side / 2.0});
        image.at(x, y).a = uint8_t(std::lround(255 * std::clamp(radius + 0.5 - away, 0.0, 1.0)));
      }
    }
    return std::make_shared<Texture>(std::move(image));
  }

  std::array<TexturePtr, kLevels> discs_;
  double progress_ = 0;
};

void meltAway(const Transition& transition, Node& overlay, Node& from) {
  auto& clip = overlay.add<ClippingNode>();
  from.moveToParent(clip, 0);
  auto& dots = clip.addStencil<Dots>();
  dots.run(tween(transition.time, [&dots](Node&, double progress) { dots.setProgress(progress); }));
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
