#include "framework/transition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/clipping_node.h"
#include "engine/render/color_layer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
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

constexpr double kPitch = 60;

/// The melt's grid: a dot at the centre of each square of `kPitch`, from the bottom left, and how far each
/// has shrunk at `progress`.
struct Wave {
  static constexpr double kCoveringRadius = kPitch * 0.75, kWaveWidth = 0.5;
  /// The largest disc picture, which bigger dots enlarge.
  static constexpr int kLargest = 1 << 7;

  Wave(Size screen, double pixelsPerUnit, double progress)
      : columns(int(std::ceil(screen.width / kPitch))),
        rows(int(std::ceil(screen.height / kPitch))),
        full(kCoveringRadius * pixelsPerUnit),
        cornerAway(kPitch / 2 * std::sqrt(2.0) * pixelsPerUnit),
        radii(size_t(columns * rows)) {
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const double along = (column + row + 1) * kPitch / (screen.width + screen.height + kPitch);
        const double left = 1 + (along - progress * (1 + kWaveWidth)) / kWaveWidth;
        radii[size_t(row) * columns + column] = full * std::clamp(left, 0.0, 1.0);
      }
    }
  }

  /// A dot's radius on the screen; the dots beyond the edges cover what is out of sight.
  double radius(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns || row >= rows) return full;
    return radii[size_t(row) * columns + column];
  }
  /// Whether the dot's solid part, short of the rim and what filtering blurs, reaches its square's corners.
  bool fills(int column, int row) const {
    const double pixels = radius(column, row);
    return pixels - 1.5 * std::max(1.0, pixels / kLargest) >= cornerAway;
  }
  /// Whether the dot shows anywhere that the squares round it do not fill.
  bool adds(int column, int row) const {
    for (int down = -1; down <= 1; ++down) {
      for (int across = -1; across <= 1; ++across) {
        if (!fills(column + across, row + down)) return true;
      }
    }
    return false;
  }
  /// The lowest row from which every square of the column is filled.
  int filledFrom(int column) const {
    int row = rows;
    while (row > 0 && fills(column, row - 1)) --row;
    return row;
  }
  /// The lowest row that any dot reaches in the column.
  int reachedFrom(int column) const {
    int lowest = rows;
    for (int near = std::max(column - 1, 0); near <= std::min(column + 1, columns - 1); ++near) {
      int row = 0;
      while (row < rows && radius(near, row) <= 0) ++row;
      lowest = std::min(lowest, row);
    }
    return std::max(lowest - 1, 0);
  }

  int columns, rows;
  double full, cornerAway;
  std::vector<double> radii;
};

/// The mask of the melt: dots that cover the screen at progress 0 and shrink away in a diagonal wave. Each
/// dot is a picture of a disc with a one-pixel soft rim, not a fan of triangles: a software rasteriser fills
/// a few quads far faster than the thousands of slivers that smooth edges take.
class Dots {
 public:
  Dots() {
    for (int level = 0; level < kLevels; ++level) discs_[level] = disc(1 << level);
  }

  /// Only below `upTo`, a row for each column, is the mask of any use.
  void draw(Renderer& renderer, const Affine& toWorld, const Wave& wave, const std::vector<int>& upTo) const {
    // Squares that a dot fills are filled at once, which costs far less than the dots that overlap there.
    for (int row = 0; row < wave.rows; ++row) {
      for (int column = 0; column < wave.columns;) {
        if (!wave.fills(column, row) || row >= upTo[size_t(column)]) {
          ++column;
          continue;
        }
        const int first = column;
        while (column < wave.columns && wave.fills(column, row) && row < upTo[size_t(column)]) ++column;
        renderer.fillRect({first * kPitch, row * kPitch, (column - first) * kPitch, kPitch}, toWorld, {});
      }
    }
    const double pixelsPerUnit = wave.full / Wave::kCoveringRadius;
    std::array<std::vector<Dot>, kLevels> byLevel;
    for (int row = 0; row < wave.rows; ++row) {
      for (int column = 0; column < wave.columns; ++column) {
        const double pixels = wave.radius(column, row);
        if (pixels <= 0 || !wave.adds(column, row)) continue;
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
  static_assert(1 << (kLevels - 1) == Wave::kLargest);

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
};

/// Whether something in `node` hides all of `screen` from what lies behind it: a picture that is opaque
/// throughout, or a colour, upright, whole and untinted. Nothing below a clipping node counts.
bool hidesAll(const Node& node, const Rect& screen) {
  if (!node.isVisible() || dynamic_cast<const ClippingNode*>(&node)) return false;
  const auto covers = [&] {
    const Affine toWorld = node.localToWorld();
    const Rect box = node.worldBox();
    return toWorld.b == 0 && toWorld.c == 0 && Paint::of(node).color.a == 255 &&
           box.contains(screen.origin()) && box.contains({screen.right(), screen.top()});
  };
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    if (sprite->texture() && sprite->texture()->isOpaque() && sprite->blend() == Blend::normal && covers()) {
      return true;
    }
  } else if (dynamic_cast<const ColorLayer*>(&node) && covers()) {
    return true;
  }
  return std::ranges::any_of(node.children(), [&](const auto& child) { return hidesAll(*child, screen); });
}

/// The old scene, shown through the dots. Where they fill whole squares it is drawn as it is, and the new
/// scene is not drawn there if the old one hides it; only the rest is drawn through the mask. The screen is
/// cut into bands of columns, each drawn as it is from a row up and through the mask from lower down, so
/// that nothing is drawn twice. The new scene is drawn here, first, rather than by its parent.
class Melt : public Node {
 public:
  Melt(Node& from, Node& to) : to_(to) {
    from.moveToParent(*this, 0);
    to.setDrawnApart(true);
  }

  void setProgress(double progress) { progress_ = progress; }

  void visit(Renderer& renderer, const Affine& parentToWorld) override {
    Node* const to = to_ && to_->isDrawnApart() ? to_.get() : nullptr;
    const auto showNew = [&] { renderer.drawInPlace(*to); };
    if (!isVisible() || children().empty()) {
      if (to) showNew();
      return;
    }
    const Affine toWorld = parentToWorld * localToParent();
    Node& from = *children().front();
    const Wave wave(screen().size(), std::sqrt(std::abs(toWorld.determinant())) * renderer.density(),
                    progress_);

    struct Band {
      int first, last, filledFrom, reachedFrom;
    };
    std::vector<Band> bands;
    int filled = 0;  // The first column with filled squares.
    while (filled < wave.columns && wave.filledFrom(filled) == wave.rows) ++filled;
    const auto cut = [&](int first, int last, int parts) {
      for (int part = 0; part < parts; ++part) {
        const int begin = first + (last - first) * part / parts;
        const int end = first + (last - first) * (part + 1) / parts;
        if (begin == end) continue;
        Band band{begin, end, 0, wave.rows};
        for (int column = begin; column < end; ++column) {
          band.filledFrom = std::max(band.filledFrom, wave.filledFrom(column));
          band.reachedFrom = std::min(band.reachedFrom, wave.reachedFrom(column));
        }
        bands.push_back(band);
      }
    };
    cut(0, filled, filled == wave.columns ? kBands : 1);
    cut(filled, wave.columns, kBands);

    std::vector<int> upTo(size_t(wave.columns));
    bool masks = false;
    for (const Band& band : bands) {
      std::fill(upTo.begin() + band.first, upTo.begin() + band.last, band.filledFrom);
      masks = masks || band.reachedFrom < band.filledFrom;
    }

    const auto box = [&](const Band& band, int low, int high) {
      return toWorld.bounds(
          {band.first * kPitch, low * kPitch, (band.last - band.first) * kPitch, (high - low) * kPitch});
    };
    // The mask's first use costs the main thread about a millisecond: better in the frame that starts the
    // change than in the middle of the melt.
    const bool first = !std::exchange(begun_, true);
    // Each set of boxes is drawn through one visit of its scene.
    std::vector<Rect> boxes;
    if (to) {
      // Only where the pixels cost the game: through GL the boxes made the finales slower. The frame that
      // starts the change, which builds the new scene anyway, also readies all that it shows.
      if (!first && renderer.drawsOnProcessor() && hidesAll(from, Rect::of(screen().size()))) {
        // Neighbours that the old scene covers from the same row make one box.
        for (size_t begin = 0, end = 0; begin < bands.size(); begin = end) {
          while (end < bands.size() && bands[end].filledFrom == bands[begin].filledFrom) ++end;
          const Band joined{bands[begin].first, bands[end - 1].last, bands[begin].filledFrom, 0};
          if (joined.filledFrom > 0) boxes.push_back(box(joined, 0, joined.filledFrom));
        }
        renderer.drawWithin(boxes, showNew);
      } else {
        showNew();
      }
    }
    const auto show = [&] { from.visit(renderer, toWorld); };
    boxes.clear();
    for (const Band& band : bands) {
      if (band.filledFrom < wave.rows) boxes.push_back(box(band, band.filledFrom, wave.rows));
    }
    renderer.drawWithin(boxes, show);
    if (!masks && !first) return;
    boxes.clear();
    for (const Band& band : bands) {
      if (band.reachedFrom < band.filledFrom) boxes.push_back(box(band, band.reachedFrom, band.filledFrom));
    }
    renderer.drawClipped(
        {}, [&] { dots_.draw(renderer, toWorld, wave, upTo); }, [&] { renderer.drawWithin(boxes, show); });
  }

 private:
  /// More bands fit the wave more closely. With the one band of columns already filled they stay within the
  /// boxes that one visit of a scene can draw.
  static constexpr int kBands = 3;
  static_assert(kBands + 1 <= Renderer::kBoxesInOneVisit);

  void onDestructor() override {
    if (to_) to_->setDrawnApart(false);
  }

  Ref<Node> to_;
  Dots dots_;
  double progress_ = 0;
  bool begun_ = false;
};

void meltAway(const Transition& transition, Node& overlay, Node& from, Node& to) {
  auto& melt = overlay.add<Melt>(from, to);
  melt.run(tween(transition.time, [&melt](Node&, double progress) { melt.setProgress(progress); }));
}

}  // namespace

void playTransition(const Transition& transition, Node& overlay, Node& from, Node& to) {
  switch (transition.kind) {
    case Transition::Kind::cut: break;
    case Transition::Kind::fade: fadeThrough(transition, overlay, from, to); break;
    case Transition::Kind::fadetr: meltAway(transition, overlay, from, to); break;
  }
}

}  // namespace zq
