#pragma once

#include <deque>
#include <string>

#include "engine/scene/node.h"

namespace engine {

class Texture;

/// A streak through the last points of a swipe, pointed at both ends. Leave it at its parent's origin.
class ZQBlade : public Fluent<ZQBlade, Node> {
 public:
  /// Keeps at most `limit` points.
  explicit ZQBlade(int limit) : limit_(static_cast<size_t>(limit)) {}

  /// The picture is stretched along the streak, its right edge at the newest point. Without one it is plain.
  ZQBlade& setTexture(const std::string& image);
  /// Makes points expire, so that the streak shortens and fades once the finger rests.
  ZQBlade& setAutoDim(bool on);
  /// `point` is in the parent's coordinates.
  void push(Vec2 point);
  /// Forgets the points, so that a new swipe is not joined to the last.
  void reset() { points_.clear(); }

 protected:
  void onTick() override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  struct Point {
    Vec2 at;
    Seconds age = 0;
  };

  std::vector<Vec2> smoothedPath() const;

  size_t limit_;
  std::deque<Point> points_;  // Oldest first.
  std::shared_ptr<const Texture> texture_;
};

}  // namespace engine
