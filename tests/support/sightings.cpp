/*
 * Records where picked nodes are as a headless game ticks, and turns the records into expectations
 * about what comes and goes in view. A `Watch` makes its `Sightings` look at once and after ticks,
 * and each look extends, opens or closes a `Sighting`. `look` never leaves a track empty, which
 * the methods of `Sighting` rely on when they read its last entry.
 */
#include "support/sightings.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "nibbleton/toolkit/armature_base.h"

namespace support {

using drive::HeadlessGame;
using engine::Rect;

// Adds the last step once more: x at 100 and then 104 gives 108. After a single look the box stays
// as it is.
Rect Sighting::next() const {
  Rect next = last();
  if (track.size() > 1) {
    const Rect& before = track[track.size() - 2].box;
    next.x += next.x - before.x;
    next.y += next.y - before.y;
  }
  return next;
}

bool Sighting::moving() const {
  return busy || (track.size() > 1 && track[track.size() - 2].at != track.back().at);
}

// The last look itself meets the condition, so for `seconds` of 0 or more something is always
// found. A track shorter than that is compared with its first look.
bool Sighting::stillFor(engine::Seconds seconds) const {
  const Look& last = track.back();
  const auto earlier =
      std::ranges::find_if(track, [&](const Look& look) { return look.time >= last.time - seconds; });
  return earlier->box.origin() == last.box.origin();
}

Sightings::Sightings(Pick pick, std::optional<Rect> sight) : pick_(std::move(pick)), givenSight_(sight) {}

void Sightings::look(HeadlessGame& game) {
  sight_ = givenSight_.value_or(game.child().screen().rect());
  const int scene = game.scenesRun();
  const auto picked = pick_(game);
  // A sighting goes on only within one scene and until it is gone; after either, the same node
  // opens a new one.
  const auto lasting = [scene](const Sighting& each) { return !each.gone && each.scene == scene; };
  // What goes with the end of its scene has not gone by itself.
  for (Sighting& each : seen_) {
    if (lasting(each) && std::ranges::find(picked, each.node) == picked.end()) each.gone = true;
  }
  for (const engine::Ref<engine::Node>& node : picked) {
    auto known =
        std::ranges::find_if(seen_, [&](const Sighting& each) { return lasting(each) && each.node == node; });
    if (known == seen_.end()) {
      seen_.push_back({.node = node});
      // Taken anew from the end, since `push_back` may have moved the elements.
      known = std::prev(seen_.end());
    }
    known->track.push_back({game.now(), node->worldBox(), node->worldPosition()});
    known->busy = node->hasActions();
    known->scene = scene;
  }
}

Watch::Watch(HeadlessGame& game, std::vector<Sightings*> sightings, int scenes) : game_(game) {
  const int until = game.scenesRun() + scenes;
  const auto lookAll = [&game, sightings = std::move(sightings)] {
    for (Sightings* each : sightings) each->look(game);
  };
  lookAll();
  // The callback holds bare pointers, so the sightings must outlive the watch.
  game.wrapTicks([&game, until, lookAll](const engine::Callback& tick) {
    tick();
    // Once the count of scenes reaches `until`, nothing more is noted, and the tracks end with the
    // last look before that.
    if (game.scenesRun() < until) lookAll();
  });
}

namespace {

Sightings charactersOf(const std::string& scene, engine::Size size) {
  HeadlessGame game({.scene = scene, .size = size});
  Sightings characters(Sightings::every<nibbleton::ArmatureBase>());
  const Watch watch(game, {&characters});
  EXPECT_TRUE(game.play()) << scene << " at " << size.width << "x" << size.height;
  return characters;
}

}  // namespace

void expectOutOfSightOnAWideScreen(const std::string& scene) {
  const Sightings narrow = charactersOf(scene, {960, 540}), wide = charactersOf(scene, {1260, 540});
  ASSERT_EQ(narrow.size(), wide.size()) << scene;
  for (size_t i = 0; i < narrow.size(); ++i) {
    // Pairs characters by the order in which they were found. One in sight on both screens passes;
    // only one that the wide screen alone reveals fails.
    EXPECT_FALSE(!narrow.appeared(narrow[i]) && wide.appeared(wide[i]))
        << scene << ": character " << i + 1 << " pops up";
    EXPECT_FALSE(!narrow.stopped(narrow[i]) && wide.stopped(wide[i]))
        << scene << ": character " << i + 1 << " stops in sight";
  }
}

void expectLeavesOutOfSight(HeadlessGame& game, const Sightings::Pick& pick) {
  const std::string scene = game.scene();
  Sightings nodes(pick);
  {
    // On into the next scene, for those that go with the fade as well.
    const Watch watch(game, {&nodes}, 2);
    ASSERT_TRUE(game.play()) << scene;
  }
  int gone = 0;
  for (const Sighting& node : nodes.seen()) {
    // Nodes that still exist were at most hidden, and are not judged here.
    if (node.node) continue;
    ++gone;
    // A box at x 950 that moves 12 a tick is still in sight of a 960-wide screen, but its next
    // place, 962, is not.
    const Rect next = node.next();
    EXPECT_FALSE(nodes.inSight(next)) << scene << ": one went at " << next.x << ", " << next.y
                                      << " on a screen " << game.child().screen().size().width << " wide";
  }
  // Without this, a pick that finds nothing would pass.
  EXPECT_GT(gone, 0) << scene;
}

}  // namespace support
