#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drive/headless_game.h"

namespace support {

/// Where one node was, tick by tick, from a look that found it to the last before it dropped out: a node that
/// is shown again later is sighted anew.
struct Sighting {
  struct Look {
    engine::Seconds time;
    engine::Rect box;
    engine::Vec2 at;  ///< Its world position.
  };
  engine::Ref<engine::Node> node;  ///< Empty once removed.
  std::vector<Look> track;
  bool gone = false;  ///< Removed, hidden or no longer picked while its scene still ran.
  bool busy = false;  ///< Had actions at the last look, so about to move on.
  int scene = 0;      ///< The count of scenes run at the last look.

  const engine::Rect& first() const { return track.front().box; }
  const engine::Rect& last() const { return track.back().box; }
  /// Its box a tick after the last look, as a walk goes on at an even pace.
  engine::Rect next() const;
  /// Moved in its last tick, or was about to.
  bool moving() const;
  /// At the last look it stood where it had stood `seconds` before.
  bool stillFor(engine::Seconds seconds) const;
};

/// Watches nodes as a step plays, to show that those that come from or go to the edge of the screen
/// appear, vanish and stop only out of sight, on a wide screen as on any other.
class Sightings {
 public:
  using Pick = std::function<std::vector<engine::Ref<engine::Node>>(drive::HeadlessGame&)>;
  /// Every shown T of the running scene that `filter` accepts.
  template <class T>
  static Pick every(drive::Player::Filter<T> filter = {}) {
    return [filter](drive::HeadlessGame& game) {
      std::vector<engine::Ref<engine::Node>> nodes;
      for (const auto& node : game.child().all<T>(filter)) nodes.emplace_back(node);
      return nodes;
    };
  }

  /// `sight` is where a node counts as seen: the whole screen when not given.
  explicit Sightings(Pick pick, std::optional<engine::Rect> sight = {});

  /// Notes where each picked node is now, and which have dropped out.
  void look(drive::HeadlessGame& game);
  bool inSight(const engine::Rect& box) const { return box.intersects(sight_); }

  /// In the order in which they were first found.
  const std::vector<Sighting>& seen() const { return seen_; }
  const Sighting& operator[](std::size_t i) const { return seen_.at(i); }
  std::size_t size() const { return seen_.size(); }

  bool appeared(const Sighting& node) const { return inSight(node.first()); }
  bool vanished(const Sighting& node) const { return node.gone && inSight(node.last()); }
  /// Dropped out in sight, or was in sight at its last look and not on its way anywhere.
  bool stopped(const Sighting& node) const {
    return vanished(node) || (inSight(node.last()) && !node.moving());
  }

 private:
  Pick pick_;
  std::optional<engine::Rect> givenSight_;
  engine::Rect sight_;
  std::vector<Sighting> seen_;
};

/// Has each of `sightings` look now and after every tick, until `scenes` scenes have ended or it is dropped.
class Watch {
 public:
  Watch(drive::HeadlessGame& game, std::vector<Sightings*> sightings, int scenes = 1);
  ~Watch() { game_.wrapTicks({}); }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

 private:
  drive::HeadlessGame& game_;
};

/// What comes from or goes out of sight of a 960-wide screen does so of a 21:9 screen too.
void expectOutOfSightOnAWideScreen(const std::string& scene);

/// Plays the running scene to its end, and expects every node that `pick` finds and that is removed by then
/// to be out of sight a tick after it was last seen; and at least one to be removed.
void expectLeavesOutOfSight(drive::HeadlessGame& game, const Sightings::Pick& pick);
template <class T>
void expectLeavesOutOfSight(drive::HeadlessGame& game) {
  expectLeavesOutOfSight(game, Sightings::every<T>());
}

}  // namespace support
