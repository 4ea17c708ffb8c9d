/*
 * Plays a game with random touches until the time is up, the scene changes or the game ends. In
 * each tick every finger takes its step first, coming down, moving on or lifting, and then the
 * game advances once. All draws come from the game's `whims` in a fixed order, so an added or
 * moved draw changes every later choice of a seeded run.
 */
#include "drive/monkey.h"

#include <algorithm>
#include <array>

#include "drive/headless_game.h"
#include "engine/input/touch_dispatcher.h"

namespace drive {
namespace {

using engine::Vec2;

// For each finger, the chance a tick that it comes down.
constexpr std::array kEagerness{0.15, 0.03, 0.01};

struct Finger {
  int ticksLeft = 0;  // Up when 0.
  Vec2 position;
  Vec2 goal;
};

class Monkey {
 public:
  explicit Monkey(HeadlessGame& game)
      : game_(game), touches_(game.engine().touches()), random_(game.whims()) {}

  void tick() {
    for (int id = 0; id < int(fingers_.size()); ++id) {
      if (fingers_[id].ticksLeft > 0) {
        goOn(id);
      } else if (random_.chance(kEagerness[id])) {
        comeDown(id);
      }
    }
    game_.tick();
  }

 private:
  void comeDown(int id) {
    const Vec2 start = somewhere();
    // A back button counts even when other nodes cover it. The finger then stays up and may try
    // again in the next tick.
    if (std::ranges::any_of(touches_.nodesAt(start), [](const auto& hit) { return isBackButton(*hit); }))
      return;
    const bool tap = random_.chance(0.4);
    // Of all touches 40% are taps, 9% (0.6 times 0.15) are still holds and 51% are drags.
    const bool still = tap || random_.chance(0.15);
    fingers_[id] = {.ticksLeft = tap ? random_.between(1, 6) : random_.between(4, 70),
                    .position = start,
                    .goal = still ? start : somewhere()};
    touches_.down(id, start);
  }

  void goOn(int id) {
    Finger& finger = fingers_[id];
    // The system cancels a touch in mid-gesture; the game sees a release.
    if (--finger.ticksLeft == 0 || random_.chance(0.004)) {
      finger.ticksLeft = 0;
      touches_.up(id);
      return;
    }
    if (random_.chance(0.02)) finger.goal = somewhere();
    // Dividing by the ticks that are left gives even steps: with 3 left a third of the way, then
    // half of the rest, then all of it. This also holds when the goal has just changed.
    finger.position = lerp(finger.position, finger.goal, 1.0 / finger.ticksLeft);
    touches_.move(id, finger.position);
  }

  // Blind touches seldom hit anything, so most are aimed at something that takes them.
  Vec2 somewhere() {
    const engine::Rect screen = game_.engine().screen().rect();
    std::vector<engine::Rect> targets;
    game_.sceneRoot().forEachInTree([&](engine::Node& node) {
      if (!node.isTouchBound() || !node.isShown() || isBackButton(node)) return;
      if (const auto box = node.worldBox(); box.width > 0 && box.intersects(screen)) targets.push_back(box);
    });
    const engine::Rect area = !targets.empty() && random_.chance(0.65) ? random_.pick(targets) : screen;
    // A target may stick out of the screen, so the point is pulled back to the edge.
    return screen.clamp({random_.real(area.x, area.right()), random_.real(area.y, area.top())});
  }

  HeadlessGame& game_;
  engine::TouchDispatcher& touches_;
  engine::Random& random_;
  std::array<Finger, kEagerness.size()> fingers_;
};

}  // namespace

void monkey(HeadlessGame& game, engine::Seconds seconds) {
  Monkey toddler(game);
  const int scenes = game.scenesRun();
  // Half a tick less, so that rounding in the clock cannot add a tick at the end.
  const engine::Seconds end = game.now() + seconds - engine::kTick / 2;
  while (game.now() < end && game.scenesRun() == scenes && !game.hasEnded()) toddler.tick();
  game.engine().touches().upAll();
}

}  // namespace drive
