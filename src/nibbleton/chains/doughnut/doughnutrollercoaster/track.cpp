/*
 * Builds the track piece by piece as the train moves on and finds the rail near a point. The
 * constructor lays the buffers and the first entries; extend() then trades a piece left behind for
 * the next entry. Laid pieces stay in mapTable_, which wayToRail() searches and where switchLoop()
 * finds the loop by entry, so both loop pieces must be laid before it is called.
 */
#include "nibbleton/chains/doughnut/doughnutrollercoaster/track.h"

#include "names/doughnut.h"
#include "nibbleton/chains/doughnut/doughnutrollercoaster/course.h"

namespace nibbleton::doughnut {
namespace {

constexpr int kFirstPieces = 11;
/// The one piece without a rail: its neighbours cover its stretch.
constexpr int kEmptyPiece = 28;

constexpr double kCloseBy = 100;

constexpr size_t kPointsPerPost = 8;
constexpr double kPostFoot = 22, kPostInset = 18;

}  // namespace

Track::Track(Node& map, ZPhysics& physics) : map_(map), physics_(physics) {
  lay(piece::kBuffer);
  lay(piece::kBuffer + 1);
  for (int entry = 1; entry <= kFirstPieces; ++entry) mapTable_.push_back(lay(entry));
  ahead_ = mapTable_;
}

void Track::extend() {
  if (mapTable_.size() == kMapPos.size()) return;
  // An empty Ref, from kEmptyPiece, counts as passed, so it cannot hold up the laying.
  const auto passed = std::ranges::find_if(ahead_, [this](const Ref<TrackPiece>& piece) {
    return !piece || piece->worldPosition().x < -map_.screen().width / 2;
  });
  if (passed == ahead_.end()) return;
  ahead_.erase(passed);
  ahead_.push_back(mapTable_.emplace_back(lay(int(mapTable_.size()) + 1)));
}

Ref<TrackPiece> Track::lay(int entry) {
  if (entry == kEmptyPiece) return {};
  auto& laid =
      map_.addAt<TrackPiece>(depth::kTrack, physics_, std::min(entry, piece::kBuffer), kMapPos.at(entry - 1));
  // The way down would bar the way into the loop.
  laid.setSolid(entry != piece::kLoopDown);
  if (entry < piece::kLoopUp || entry > piece::kLoopDown) loadPosts(laid);
  return laid;
}

void Track::loadPosts(const TrackPiece& piece) {
  // Points 4, 12, 20 and so on get a post. Under a rail point at y 240 it is 240 - 18 - 22 = 200
  // high and stands from 22 to 222.
  for (size_t i = kPointsPerPost / 2; i < piece.rail().size(); i += kPointsPerPost) {
    const Vec2 top = piece.rail()[i];
    auto& post = map_.addAt<Sprite>(depth::kGround, pictures::rollercoaster_track_post);
    post.setAnchor({0.5, 0})
        .setPosition({top.x, kPostFoot})
        .setSize({post.size().width, top.y - kPostInset - kPostFoot});
  }
}

std::optional<Vec2> Track::wayToRail(Vec2 point) const {
  std::optional<Vec2> shortest;
  for (const Ref<TrackPiece>& piece : mapTable_) {
    if (!piece || !piece->isSolid()) continue;
    const std::vector<Vec2>& rail = piece->rail();
    const auto [left, right] = std::minmax(rail.front().x, rail.back().x);
    if (point.x < left - kCloseBy || point.x > right + kCloseBy) continue;
    for (size_t i = 1; i < rail.size(); ++i) {
      // For a rail from (0,0) to (10,0) and a point at (3,4) the share along the segment is 30 /
      // 100 = 0.3, which gives the way (0,-4). The clamp keeps the spot between the two ends.
      const Vec2 along = rail[i] - rail[i - 1], toStart = rail[i - 1] - point;
      const Vec2 way = toStart + along * std::clamp(-dot(toStart, along) / dot(along, along), 0.0, 1.0);
      if (way.length() < (shortest ? shortest->length() : kCloseBy)) shortest = way;
    }
  }
  return shortest;
}

void Track::switchLoop() {
  mapTable_[piece::kLoopUp - 1]->setSolid(false);
  mapTable_[piece::kLoopDown - 1]->setSolid(true);
}

}  // namespace nibbleton::doughnut
