#pragma once

#include "nibbleton/chains/doughnut/doughnutrollercoaster/track_piece.h"

namespace nibbleton::doughnut {

/// Lays the track on the map, well ahead of the train, and works the points of the loop.
class Track {
 public:
  /// The first pieces are solid at once, so that a train made next has something to stand on.
  Track(Node& map, ZPhysics& physics);

  /// Lays one more piece if one has been left behind. Call it every tick.
  void extend();
  /// Makes the way down solid and removes the way up, which lies across the way out.
  void switchLoop();
  /// From `point` to the nearest solid rail; nothing when none is close by.
  std::optional<Vec2> wayToRail(Vec2 point) const;

 private:
  Ref<TrackPiece> lay(int entry);
  void loadPosts(const TrackPiece& piece);

  Node& map_;
  ZPhysics& physics_;
  std::vector<Ref<TrackPiece>> mapTable_;  ///< By entry of the course, from 0.
  std::vector<Ref<TrackPiece>> ahead_;
};

}  // namespace nibbleton::doughnut
