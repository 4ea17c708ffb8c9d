#pragma once

#include <span>
#include <vector>

#include "engine/render/paint.h"
#include "engine/scene/node.h"

namespace engine {

/// Plain shapes in the node's own coordinates, with edges that stay smooth at any scale. Shapes add up until
/// `clear`. Lines have round ends, and `width` is their whole thickness.
class DrawNode : public Fluent<DrawNode, Node> {
 public:
  DrawNode& clear();
  DrawNode& drawDot(Vec2 centre, double radius, Color color);
  DrawNode& drawLine(Vec2 from, Vec2 to, double width, Color color);
  DrawNode& drawPolyline(std::span<const Vec2> points, double width, Color color);
  DrawNode& drawQuadBezier(Vec2 start, Vec2 control, Vec2 end, int segments, double width, Color color);
  DrawNode& drawCubicBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, int segments, double width,
                            Color color);
  /// Fills a convex polygon.
  DrawNode& drawPolygon(std::span<const Vec2> corners, Color color);

 protected:
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  /// A point of a shape's edge.
  struct Rim {
    Vec2 at;
    Vec2 outward;
  };

  /// `shift` is in screen pixels, whose size is known only when the node is drawn.
  struct Corner {
    Vec2 at;
    Vec2 shift;
    Color color;
  };

  void addFill(const Rim& a, const Rim& b, const Rim& c, Color color);
  void addEdge(const Rim& from, const Rim& to, Color color);
  /// Fills the band between two edges of as many points.
  void addBand(std::span<const Rim> left, std::span<const Rim> right, Color color);

  std::vector<Corner> corners_;
  /// The corners placed for `placedFor_` pixels to a unit. Shapes are only ever added, so a node that grows
  /// a little each frame places only what is new.
  std::vector<Vertex> vertices_;
  double placedFor_ = 0;
};

}  // namespace engine
