/*
 * Gives picture tests files to load and a way to read back the drawing. A test paints images into
 * a temporary folder, adds nodes to the stage, then calls look, which fills the image that seenAt,
 * expectSeen and countSeen read. Points count design pixels from the lower-left corner while image
 * rows run downward, so painting and reading both flip y.
 */
#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/world.h"

namespace engine {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kClear{0, 0, 0, 0};

/// An engine with a resource folder of its own, and ways to look at what it draws.
class StudioTest : public WorldTest {
 protected:
  StudioTest() {
    engine.files().setSearchPaths({folder});
    engine.journal().listen([this](std::string_view event, std::string_view value) {
      (event == "error" ? errors : notes).emplace_back(value);
    });
  }
  ~StudioTest() override { remove_all(folder); }

  Path fileOf(const std::string& name) const { return folder / "img/x2" / name; }

  /// Makes a picture from the colour at each point, in design pixels from its lower-left corner.
  void paint(const std::string& name, Size size, const std::function<Color(Vec2)>& colorAt) const {
    Image image(pixelsFor(size));
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // The added half samples each pixel at its centre. At a density of 2, a 40 by 20 picture
        // has 80 by 40 pixels, and pixel (0, 39) gets the colour at (0.25, 0.25).
        image.at(x, y) = colorAt(Vec2{x + 0.5, image.height() - y - 0.5} / kPictureDensity);
      }
    }
    ASSERT_TRUE(image.save(fileOf(name)));
  }
  void paintBox(const std::string& name, Size size, Color color) const {
    paint(name, size, [color](Vec2) { return color; });
  }
  /// With a smooth edge, on transparent black.
  void paintDisc(const std::string& name, double radius, Color color) const {
    paint(name, {2 * radius, 2 * radius}, [=](Vec2 p) {
      // The last design pixel inside the rim fades out: with a radius of 20, a point 19.5 from the
      // centre gives 0.5, hence alpha 127.
      const double inside = std::clamp(radius - distance(p, {radius, radius}), 0.0, 1.0);
      return inside == 0 ? kClear : color.withAlpha(static_cast<uint8_t>(255 * inside));
    });
  }

  /// Captures the lower-left `size` of the stage into `seen`.
  void look(Size size = {100, 100}) { seen = renderer.capture({&stage}, Rect::of(size)); }

  Color seenAt(Vec2 p) const {
    return seen.at(int(p.x * kPictureDensity), seen.height() - 1 - int(p.y * kPictureDensity));
  }
  void expectSeen(std::initializer_list<std::pair<Vec2, Color>> points) const {
    for (const auto& [point, wanted] : points) {
      EXPECT_LE(difference(seenAt(point), wanted), 3)
          << testing::PrintToString(seenAt(point)) << " at " << point.x << ", " << point.y;
    }
  }
  int countSeen(const std::function<bool(Color)>& matches) const {
    return int(std::ranges::count_if(seen.pixels(), matches));
  }
  static int difference(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
  }

  // Initialised before the constructor's body runs, which hands it to the search paths. mkdtemp
  // fills in the X's in place, so it needs a modifiable string.
  const Path folder = [] {
    std::string name = (std::filesystem::temp_directory_path() / "studio-XXXXXX").string();
    return Path(mkdtemp(name.data()));
  }();
  TextureCache& textures = engine.textures();
  Renderer& renderer = engine.renderer();
  std::vector<std::string> notes;
  Image seen{PixelSize{1, 1}};
};

}  // namespace engine
