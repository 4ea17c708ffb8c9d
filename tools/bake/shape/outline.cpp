/*
 * Splits outlines into convex polygons by cutting off triangles and merging them again, and cuts
 * open lines to a range of x. convexPieces() first tidies the ring and makes it anticlockwise,
 * because clipEar() and joined() take a positive turn() for a convex corner. It then clips one ear
 * at a time until fewer than three corners are left. A ring does not repeat its first point; at()
 * wraps round instead.
 */
#include "bake/shape/outline.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace bake {
namespace {

using engine::Vec2;

constexpr size_t kMaxCorners = 8;
// Compared with turn(), which is twice the area of the triangle, not a length or an angle.
constexpr double kFlat = 1e-6;
/// Box2D wants its points further apart than 0.16 pixels.
constexpr double kShortest = 0.5;

/// Positive for a left turn at `b`.
double turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Vec2 at(const Polyline& ring, size_t index) { return ring[index % ring.size()]; }

double turnAt(const Polyline& ring, size_t index) {
  return turn(at(ring, index + ring.size() - 1), ring[index], at(ring, index + 1));
}

void dropFlatCorners(Polyline& ring) {
  for (size_t i = 0; i < ring.size();) {
    if (std::abs(turnAt(ring, i)) < kFlat) {
      ring.erase(ring.begin() + i);
      // Removing a corner changes the turn at its neighbours, so the check starts over. A ring of
      // two points has no turn at either and empties, which ends the loop in convexPieces().
      i = 0;
    } else {
      ++i;
    }
  }
}

bool crossesItself(const Polyline& ring) {
  for (size_t i = 0; i < ring.size(); ++i) {
    for (size_t j = i + 2; j < ring.size(); ++j) {
      const Vec2 a = ring[i], b = ring[i + 1], c = ring[j], d = at(ring, j + 1);
      // Both products are below 0 when each side separates the ends of the other. Neighbouring
      // sides share a point, which makes a product 0, so they do not count as crossing.
      if (turn(a, b, c) * turn(a, b, d) < 0 && turn(c, d, a) * turn(c, d, b) < 0) return true;
    }
  }
  return false;
}

/// Cuts off a corner whose triangle holds no other point.
Polyline clipEar(Polyline& ring) {
  for (size_t i = 0; i < ring.size(); ++i) {
    const Vec2 a = at(ring, i + ring.size() - 1), b = ring[i], c = at(ring, i + 1);
    const auto blocks = [&](Vec2 p) {
      return p != a && p != b && p != c && std::min({turn(a, b, p), turn(b, c, p), turn(c, a, p)}) > -kFlat;
    };
    if (turn(a, b, c) <= 0 || std::ranges::any_of(ring, blocks)) continue;
    ring.erase(ring.begin() + i);
    dropFlatCorners(ring);
    return {a, b, c};
  }
  throw std::runtime_error("the outline touches itself");
}

/// `piece` grown by a triangle on one of its sides, if that keeps it convex and small enough.
std::optional<Polyline> joined(Polyline piece, const Polyline& triangle) {
  for (size_t i = 0; i < piece.size() && piece.size() < kMaxCorners; ++i) {
    for (size_t j = 0; j < 3; ++j) {
      if (piece[i] != at(triangle, j + 1) || at(piece, i + 1) != triangle[j]) continue;
      // Both polygons run anticlockwise, so they pass along the shared side in opposite
      // directions. Growing (0,0) (1,0) (1,1) by (0,0) (1,1) (0,1) puts (0,1) after (1,1) and
      // gives the square. Only the two ends of the shared side can stop being convex, so just
      // those are checked.
      piece.insert(piece.begin() + i + 1, at(triangle, j + 2));
      const bool convex = turnAt(piece, i) > -kFlat && turnAt(piece, (i + 2) % piece.size()) > -kFlat;
      return convex ? std::optional(piece) : std::nullopt;
    }
  }
  return std::nullopt;
}

void addTriangle(std::vector<Polyline>& pieces, const Polyline& triangle) {
  for (Polyline& piece : pieces) {
    if (auto grown = joined(piece, triangle)) {
      piece = std::move(*grown);
      return;
    }
  }
  pieces.push_back(triangle);
}

bool tooClose(Vec2 a, Vec2 b) { return distance(a, b) < kShortest; }

}  // namespace

std::vector<Polyline> convexPieces(Polyline outline) {
  outline.erase(std::unique(outline.begin(), outline.end(), tooClose), outline.end());
  if (outline.size() > 1 && tooClose(outline.front(), outline.back())) outline.pop_back();
  dropFlatCorners(outline);
  if (outline.size() < 3) throw std::runtime_error("the outline encloses nothing");
  if (crossesItself(outline)) throw std::runtime_error("the outline crosses itself");

  double twiceArea = 0;
  // The sum is below 0 for a clockwise ring: (0,0) (0,1) (1,1) (1,0) gives -1 - 1 = -2 and is
  // reversed.
  for (size_t i = 2; i < outline.size(); ++i) twiceArea += turn(outline[0], outline[i - 1], outline[i]);
  if (twiceArea < 0) std::ranges::reverse(outline);

  std::vector<Polyline> pieces;
  while (outline.size() >= 3) addTriangle(pieces, clipEar(outline));
  return pieces;
}

Polyline stretchBetween(const Polyline& line, double from, double to) {
  const double low = std::min(from, to), high = std::max(from, to);
  Polyline stretch;
  Vec2 before, after;  // The directions at the two ends.
  for (size_t i = 1; i < line.size(); ++i) {
    const Vec2 a = line[i - 1], b = line[i];
    if (std::max(a.x, b.x) < low || std::min(a.x, b.x) > high) {
      if (!stretch.empty()) break;
      continue;
    }
    const auto cut = [&](Vec2 end) {
      const double x = std::clamp(end.x, low, high);
      // The division is by a difference that is not 0: an upright segment that gets this far lies
      // within the range, so clamp() leaves its x alone.
      return x == end.x ? end : lerp(a, b, (x - a.x) / (b.x - a.x));
    };
    if (stretch.empty()) {
      stretch.push_back(cut(a));
      before = (a - b).normalized();
    }
    // Updated even when the cut end is too close to add. If the line bends exactly at `high`, the
    // next segment adds no point but still gives the direction in which the line goes on.
    after = (b - a).normalized();
    if (!tooClose(stretch.back(), cut(b))) stretch.push_back(cut(b));
  }
  if (stretch.size() < 2) throw std::runtime_error("nothing of the line lies there");

  constexpr double kReach = 16;
  // The flat line from x = 0 to 100, cut between 20 and 60, becomes points at 4, 20, 60 and 76.
  stretch.insert(stretch.begin(), stretch.front() + before * kReach);
  stretch.push_back(stretch.back() + after * kReach);
  return stretch;
}

}  // namespace bake
