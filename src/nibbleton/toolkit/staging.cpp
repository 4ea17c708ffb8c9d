/*
 * Fits backgrounds to the screen, finds positions just out of sight and adds particle effects. The
 * first `offScreen` measures the node's world box against an edge and converts the result to its
 * parent's coordinates; the second uses that as the least distance for a given position.
 */
#include "nibbleton/toolkit/staging.h"

#include "engine/particles/particle_system.h"

namespace nibbleton {
namespace {

/// Room for arms and hats, which reach beyond a character's box.
constexpr double kMargin = 30;

Vec2 outward(Side side) {
  switch (side) {
    case Side::left: return {-1, 0};
    case Side::right: return {1, 0};
    case Side::top: return {0, 1};
    case Side::bottom: return {0, -1};
  }
  return {};
}

/// How far `box` has to go towards `side` to be out of sight.
double wayOut(const Rect& box, Side side, const Screen& screen) {
  // The far edge of the box has to clear the screen: going right on a screen 1280 wide, a box
  // whose left edge is at 1000 moves 30 + 1280 - 1000 = 310.
  switch (side) {
    case Side::left: return kMargin + box.right();
    case Side::right: return kMargin + screen.width - box.x;
    case Side::top: return kMargin + screen.height - box.y;
    case Side::bottom: return kMargin + box.top();
  }
  return 0;
}

}  // namespace

void Backdrop::onRender() {
  Sprite::onRender();
  setName("bg").setAnchor({0.5, 0}).setPosition({screen().width / 2, 0});
  if (!texture()) return;
  // The larger ratio wins so that both directions are covered: 1.2 across and 1.1 up give 1.2. The
  // 1.0 keeps a large picture from shrinking.
  setScale(std::max({1.0, screen().width / size().width, screen().height / size().height}));
}

Vec2 offScreen(const Node& node, Side side) {
  return node.toParent(node.worldPosition() + outward(side) * wayOut(node.worldBox(), side, node.screen()));
}

Vec2 offScreen(const Node& node, Side side, Vec2 position) {
  const Vec2 way = outward(side);
  // Just the shortfall along `way` is added. With the limit at x = 1310 on the right, 1200 becomes
  // 1310 and 1400 stays; y is kept.
  return position + way * std::max(0.0, dot(offScreen(node, side) - position, way));
}

ParticleSystem& addParticles(Node& parent, const std::string& file, Vec2 position, int z) {
  return parent.addAt<ParticleSystem>(z, file).setPosition(position).setAutoRemoveOnFinish();
}

Action particles(const std::string& file, Vec2 position, int z) {
  return withNode([=](Node& node) { addParticles(node, file, position, z); });
}

}  // namespace nibbleton
