#include "nibbleton/chains/doughnut/doughnutrollercoaster/scenery.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "names/doughnut.h"
#include "nibbleton/chains/doughnut/doughnutrollercoaster/course.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::doughnut {
namespace {

struct Decoration {
  PictureName image;
  Vec2 at;
  double scale = 1;
  int z = depth::kDecoration;
};

constexpr std::array<Decoration, 21> kDecorations{{
    {pictures::rollercoaster_bg_decorate_air_balloon, {88, 920}},
    {pictures::rollercoaster_bg_decorate_rainbow, {940, 775}},
    {pictures::rollercoaster_bg_decorate_kites, {2824, 927}},
    {pictures::rollercoaster_bg_decorate_table, {2829, 363}, 0.7},
    {pictures::rollercoaster_bg_decorate_cupcake, {3216.3, 550.4}, 0.7},
    {pictures::rollercoaster_bg_decorate_giant, {5062, 515}, 2, depth::kGiant},
    {pictures::rollercoaster_bg_decorate_birds, {5586, 868}},
    {pictures::rollercoaster_bg_decorate_airship, {7202, 1000}},
    {pictures::rollercoaster_bg_decorate_table, {7489, 363}, 0.7},
    {pictures::rollercoaster_bg_decorate_strawberries, {7237, 508}},
    {pictures::rollercoaster_bg_decorate_lemonade, {7017, 564}},
    {pictures::rollercoaster_bg_decorate_rainbow, {10083, 686}},
    {pictures::rollercoaster_bg_decorate_table, {11150, 370}, 0.6},
    {pictures::rollercoaster_bg_decorate_teapot, {11350, 550}, 0.8},
    {pictures::rollercoaster_bg_decorate_sundae, {10843, 557}, 0.8},
    {pictures::rollercoaster_bg_decorate_air_balloon, {13745, 920}},
    {pictures::rollercoaster_bg_decorate_rainbow, {15675, 837}},
    {pictures::rollercoaster_bg_decorate_table, {15768, 360}, 0.7},
    {pictures::rollercoaster_bg_decorate_cupcake, {15268, 534}, 0.7},
    {pictures::rollercoaster_bg_decorate_airship, {16132, 1312}},
    {pictures::rollercoaster_bg_decorate_pavilion, {19526.4, 314.3}, 0.7, depth::kPavilion},
}};

constexpr std::array<Vec2, 15> kPillars{{
    {1323, 123},
    {1995, 182},
    {2853, 403},
    {3631, 194},
    {6614, 145},
    {7352, 174},
    {7976, 332},
    {8934, 369},
    {11121, 172},
    {13806, 246},
    {15153, 186},
    {16238, 431},
    {17136, 252},
    {17993, 290},
    {18589, 188},
}};
constexpr double kPillarScale = 0.8;

std::string pillar(int number) { return fmt::format("doughnut/rollercoaster/bg/pillar/{}.png", number); }

/// A picture repeated from one side of the screen to the other. It moves `pace` times as far as its parent
/// does, so that a slow one seems far away.
class Strip : public Sprite {
 public:
  Strip(PictureName name, double bottom, Vec2 pace = {1, 1}) : Sprite(name), bottom_(bottom), pace_(pace) {}

 protected:
  void draw(Renderer& renderer, const Affine&) override {
    if (!texture()) return;
    const Vec2 moved = parent()->worldPosition();
    for (double x = std::fmod(moved.x * pace_.x, size().width); x < screen().width; x += size().width) {
      renderer.drawPicture(*texture(), Affine::translation({x, bottom_ + moved.y * pace_.y}), {});
    }
  }

 private:
  double bottom_;
  Vec2 pace_;
};

/// A thing by the track, which holds its picture only while `Keeper` finds it near the view.
class Scenic : public Sprite {
 public:
  using Sprite::Sprite;

  void holdPicture(bool held) {
    if (held == bool(texture())) return;
    if (held) {
      setImage(imageName());
    } else {
      const Size kept = size();
      setTexture(nullptr).setSize(kept);
    }
  }

 protected:
  void onRender() override {
    // Past Sprite's, which would take up the picture now.
    Node::onRender();  // NOLINT(bugprone-parent-virtual-call)
    setSize(engine().textures().sizeOf(imageName()).value_or(Size{}));
  }
};

/// The whole course's scenery would hold some 60 MB of pixels, of which a screen shows a few. The course is
/// ridden from left to right, so a picture is taken up a screen ahead of the view, which leaves it time to
/// decode, and let go half a screen behind; up and down the view moves less. One for the whole map, since the
/// looking costs less than a ticker for each thing.
class Keeper : public Node {
 public:
  explicit Keeper(std::vector<Ref<Scenic>> scenery) : scenery_(std::move(scenery)) {}

 protected:
  void onRender() override {
    Node::onRender();
    setTicking(true);
    onTick();
  }

  void onTick() override {
    const Vec2 corner = parent()->toLocal({0, 0});
    const double width = screen().width, height = screen().height;
    const Rect taken{corner.x - width / 4, corner.y - height / 2, 2.25 * width, 2 * height};
    const Rect kept{corner.x - width / 2, corner.y - height, 3 * width, 3 * height};
    for (const Ref<Scenic>& scenic : scenery_) {
      const Rect box = scenic->boundingBox();
      if (box.intersects(taken)) {
        scenic->holdPicture(true);
      } else if (!box.intersects(kept)) {
        scenic->holdPicture(false);
      }
    }
  }

 private:
  std::vector<Ref<Scenic>> scenery_;
};

}  // namespace

void loadScenery(Node& map) {
  map.addAt<Strip>(depth::kLawn, pictures::rollercoaster_bg_clouds, 340, Vec2{0.1, 0.2});
  map.addAt<Strip>(depth::kLawn, pictures::rollercoaster_bg_skyline, 112, Vec2{0.3, 0.55});
  map.addAt<Strip>(depth::kLawn, pictures::rollercoaster_bg_lawn, 0);
  map.addAt<Strip>(depth::kGround, pictures::rollercoaster_bg_promenade, -210);
  std::vector<Ref<Scenic>> scenery;
  for (const Decoration& decoration : kDecorations) {
    scenery.emplace_back(map.addAt<Scenic>(decoration.z, decoration.image))
        ->setPosition(decoration.at)
        .setScale(decoration.scale);
  }
  for (const auto& [number, centre] : numbered(kPillars)) {
    scenery.emplace_back(map.addAt<Scenic>(depth::kPillar, pillar(number)))
        ->setPosition(centre)
        .setScale(kPillarScale);
  }
  map.add<Keeper>(std::move(scenery));
}

}  // namespace nibbleton::doughnut
