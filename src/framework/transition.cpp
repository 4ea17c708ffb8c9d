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
    const int columns = int(std::ceil(screen.width / kPitch));
    const int rows = int(std::ceil(screen.height / kPitch));
    // A dot's radius on the screen, row by row; the dots beyond the edges cover what is out of sight.
    std::vector<double> radii(size_t(columns * rows));
    const auto radius = [&](int column, int row) {
      if (column < 0 || row < 0 || column >= columns || row >= rows) return kCoveringRadius * pixelsPerUnit;
      return radii[size_t(row * columns + column)];
    };
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const double along = (column + row + 1) * kPitch / (screen.width + screen.height + kPitch);
        const double left = 1 + (along - progress_ * (1 + kWaveWidth)) / kWaveWidth;
        radii[size_t(row * columns + column)] = kCoveringRadius * std::clamp(left, 0.0, 1.0) * pixelsPerUnit;
      }
    }
    // A dot fills its own square where its solid part, short of the rim and what filtering blurs, reaches the
    // corners. Such squares are filled at once, which costs far less than the dots that overlap there.
    const double cornerAway = kPitch / 2 * std::sqrt(2.0) * pixelsPerUnit;
    const auto fills = [&](int column, int row) {
      const double pixels = radius(column, row);
      return pixels - 1.5 * std::max(1.0, pixels / (1 << (kLevels - 1))) >= cornerAway;
    };
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns;) {
        if (!fills(column, row)) {
          ++column;
          continue;
        }
        const int first = column;
        while (column < columns && fills(column, row)) ++column;
        renderer.fillRect({first * kPitch, row * kPitch, (column - first) * kPitch, kPitch}, toWorld, {});
      }
    }
    // The rest of the mask is what the other dots draw; one that lies among filled squares alone adds
    // nothing.
    const auto adds = [&](int column, int row) {
      for (int down = -1; down <= 1; ++down) {
        for (int across = -1; across <= 1; ++across) {
          if (!fills(column + across, row + down)) return true;
        }
      }
      return false;
    };
    std::array<std::vector<Dot>, kLevels> byLevel;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const double pixels = radius(column, row);
        if (pixels <= 0 || !adds(column, row)) continue;
        int level = 0;
        while (level + 1 < kLevels && (1 << level) < pixels) ++level;
        byLevel[level].push_back({{(column + 0.5) * kPitch, (row + 0.5) * kPitch}, pixels});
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
