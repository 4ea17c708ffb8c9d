#include "nibbleton/chains/doughnut/doughnutrollercoaster/scenery.h"

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "nibbleton/chains/doughnut/doughnutrollercoaster/course.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::doughnut {
namespace {

struct Decoration {
  const char* image;
  Vec2 at;
  double scale = 1;
  int z = depth::kDecoration;
};

constexpr std::array<Decoration, 21> kDecorations{{
    {"air_balloon", {88, 920}},
    {"rainbow", {940, 775}},
    {"kites", {2824, 927}},
    {"table", {2829, 363}, 0.7},
    {"cupcake", {3216.3, 550.4}, 0.7},
    {"giant", {5062, 515}, 2, depth::kGiant},
    {"birds", {5586, 868}},
    {"airship", {7202, 1000}},
    {"table", {7489, 363}, 0.7},
    {"strawberries", {7237, 508}},
    {"lemonade", {7017, 564}},
    {"rainbow", {10083, 686}},
    {"table", {11150, 370}, 0.6},
    {"teapot", {11350, 550}, 0.8},
    {"sundae", {10843, 557}, 0.8},
    {"air_balloon", {13745, 920}},
    {"rainbow", {15675, 837}},
    {"table", {15768, 360}, 0.7},
    {"cupcake", {15268, 534}, 0.7},
    {"airship", {16132, 1312}},
    {"pavilion", {19526.4, 314.3}, 0.7, depth::kPavilion},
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

std::string picture(std::string_view name) { return fmt::format("doughnut/rollercoaster/bg/{}.png", name); }

/// A picture repeated from one side of the screen to the other. It moves `pace` times as far as its parent
/// does, so that a slow one seems far away.
class Strip : public Sprite {
 public:
  Strip(std::string_view name, double bottom, Vec2 pace = {1, 1})
      : Sprite(picture(name)), bottom_(bottom), pace_(pace) {}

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

}  // namespace

void loadScenery(Node& map) {
  map.addAt<Strip>(depth::kLawn, "clouds", 340, Vec2{0.1, 0.2});
  map.addAt<Strip>(depth::kLawn, "skyline", 112, Vec2{0.3, 0.55});
  map.addAt<Strip>(depth::kLawn, "lawn", 0);
  map.addAt<Strip>(depth::kGround, "promenade", -210);
  for (const Decoration& decoration : kDecorations) {
    map.addAt<Sprite>(decoration.z, picture(fmt::format("decorate/{}", decoration.image)))
        .setPosition(decoration.at)
        .setScale(decoration.scale);
  }
  for (const auto& [number, centre] : numbered(kPillars)) {
    map.addAt<Sprite>(depth::kPillar, picture(fmt::format("pillar/{}", number)))
        .setPosition(centre)
        .setScale(kPillarScale);
  }
}

}  // namespace nibbleton::doughnut
