#include "nibbleton/chains/doughnut/doughnutrollercoaster/track_piece.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "names/doughnut.h"

namespace nibbleton::doughnut {
namespace {

constexpr auto kShapes = "physical/rollercoaster.plist";
/// How far the picture reaches above and below the surface.
constexpr double kAbove = 2, kBelow = 34;

}  // namespace

void TrackPiece::onRender() {
  Node::onRender();
  setPosition(origin_);
  texture_ = engine().textures().get(pictures::rollercoaster_track_rail);
  for (const FixtureInfo& chain : physics_.fixturesOf(kShapes, key())) bendPictureAlong(chain.points);
}

// One length of the picture goes between each two points. The chain's first and last points belong to the
// neighbours, which makes the pieces meet without a crack.
void TrackPiece::bendPictureAlong(const std::vector<Vec2>& chain) {
  const auto edge = [&chain](size_t i, double u) {
    const Vec2 way = (chain[i + 1] - chain[i - 1]).normalized(), down{-way.y, way.x};
    return std::pair{Vertex{chain[i] - down * kAbove, {u, 0}}, Vertex{chain[i] + down * kBelow, {u, 1}}};
  };
  for (size_t i = 1; i + 1 < chain.size(); ++i) {
    rail_.push_back(origin_ + chain[i]);
    if (i == 1) continue;
    const auto [topA, bottomA] = edge(i - 1, 1);
    const auto [topB, bottomB] = edge(i, 0);
    triangles_.insert(triangles_.end(), {topA, bottomA, topB, topB, bottomA, bottomB});
  }
}

void TrackPiece::draw(Renderer& renderer, const Affine& toWorld) {
  renderer.drawTriangles(texture_.get(), triangles_, toWorld, {});
}

void TrackPiece::setSolid(bool solid) {
  if (!solid) return body_.destroyBody();
  if (body_) return;
  body_ = physics_.createBody(
      {.bodyType = EBodyType::staticBody, .point = origin_, .userData = this, .bodyName = "map"}, kShapes,
      key());
}

}  // namespace nibbleton::doughnut
