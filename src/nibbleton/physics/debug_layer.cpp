/*
 * Shows Box2D's own debug picture through the engine's draw node. On each draw the node is
 * cleared, an `Outliner` is lent to the world for a single `DebugDraw`, and its callbacks add
 * lines and dots in pixels, which the base class then renders.
 */
#include "nibbleton/physics/debug_layer.h"

#include "nibbleton/physics/world.h"

namespace nibbleton {
namespace {

constexpr double kLineWidth = 2;
constexpr int kCirclePieces = 24;

engine::Color toColor(const b2Color& color) {
  return {std::uint8_t(color.r * 255), std::uint8_t(color.g * 255), std::uint8_t(color.b * 255)};
}

/// Fills nothing, so that the pictures beneath can be compared with the outlines.
class Outliner : public b2Draw {
 public:
  explicit Outliner(engine::DrawNode& node) : node_(node) { SetFlags(e_shapeBit | e_jointBit); }

  void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override {
    node_.drawLine(toPixels(from), toPixels(to), kLineWidth, toColor(color));
  }
  void DrawPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override {
    // The remainder closes the outline: with four corners the last line runs from corner 3 to
    // corner 0.
    for (int i = 0; i < count; ++i) DrawSegment(corners[i], corners[(i + 1) % count], color);
  }
  void DrawSolidPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override {
    DrawPolygon(corners, count, color);
  }
  void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override {
    b2Vec2 rim[kCirclePieces];
    // The rim points lie 360 / 24 = 15 degrees apart.
    for (int i = 0; i < kCirclePieces; ++i)
      rim[i] = centre + radius * b2Rot(2 * b2_pi * i / kCirclePieces).GetXAxis();
    DrawPolygon(rim, kCirclePieces, color);
  }
  void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                       const b2Color& color) override {
    DrawCircle(centre, radius, color);
    // The spoke along the body's own axis makes a circle's turning visible.
    DrawSegment(centre, centre + radius * axis, color);
  }
  void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override {
    node_.drawDot(toPixels(point), size / 2, toColor(color));
  }
  void DrawTransform(const b2Transform& transform) override { DrawPoint(transform.p, 4, {1, 0, 0}); }

 private:
  engine::DrawNode& node_;
};

}  // namespace

void PhysicsDebugLayer::draw(engine::Renderer& renderer, const engine::Affine& toWorld) {
  const auto world = world_.lock();
  // Once the world has gone nothing is drawn, not even the lines gathered last time.
  if (!world) return;
  Outliner outliner(clear());
  world->native().SetDebugDraw(&outliner);
  world->native().DebugDraw();
  // The outliner lives only until this method returns, so the world must not keep its address.
  world->native().SetDebugDraw(nullptr);
  DrawNode::draw(renderer, toWorld);
}

}  // namespace nibbleton
