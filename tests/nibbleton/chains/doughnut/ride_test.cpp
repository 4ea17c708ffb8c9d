/*
 * Rides the roller coaster headless and compares the train with the course: its wheels with the
 * rail, its place with the course's constants, its phase and sounds with what is due by then. Ride
 * starts the scene and gives access to the train, and widestGap() turns the fit of the wheels into
 * one number. Conditions given to waitUntil() often measure while they poll, so that a maximum
 * covers the whole wait. Several tests use put() to set the cars directly at the spot in question.
 */
#include <set>

#include "nibbleton/chains/doughnut/doughnutrollercoaster/course.h"
#include "nibbleton/chains/doughnut/doughnutrollercoaster/dashboard.h"
#include "nibbleton/chains/doughnut/doughnutrollercoaster/ride_layer.h"
#include "sounds/doughnut.h"
#include "support/step_tests.h"

namespace nibbleton::doughnut {
namespace {

struct Ride {
  // The seed is fixed unless a test passes its own, so a ride can be repeated exactly.
  explicit Ride(std::uint64_t seed = 1) : game({.scene = "doughnutrollercoaster", .seed = seed}) {
    game.waitForScene("doughnutrollercoaster");
  }

  RideLayer& layer() { return *game.child().find<RideLayer>(); }
  Train& train() { return layer().train(); }
  int played(Effect effect) const { return game.events().count("sound", effect.id); }
  bool isOver() const { return played(fx::rideStops) > 0; }
  void press() { game.down(0, {480, 270}); }
  /// Moves the cars and nothing else.
  void put(Vec2 front) {
    // Cars stand 143 apart behind the front one: car 1 at front.x, car 2 at front.x - 143, car 3
    // at front.x - 286, all at the same height.
    for (const auto& car : train().cars()) car->standAt(front - Vec2{143.0 * (car->id() - 1), 0});
  }

  drive::HeadlessGame game;
};

/// How far the worst wheel is from resting on the rail, which is also the line that the track is drawn along.
double widestGap(RideLayer& layer) {
  constexpr double kRadius = 14;
  const Track& track = layer.track();
  double widest = 0;
  for (const auto& car : layer.train().cars()) {
    for (const Car::Wheel wheel : {Car::Wheel::back, Car::Wheel::fore}) {
      // The way runs from the wheel's centre to the rail, so a resting wheel gives 14 and a gap of
      // 0. Where no rail is found the gap counts as 1000, which fails every limit used below.
      const auto way = track.wayToRail(vecToCcpRatio(car->wheel(wheel).worldCenter()));
      widest = std::max(widest, way ? std::abs(way->length() - kRadius) : 1000);
    }
  }
  return widest;
}

TEST(DoughnutRide, AFingerHeldFromTheStartMeetsEverythingOnceWithTheWheelsOnTheRail) {
  Ride ride;
  ride.press();
  double gap = 0;
  ASSERT_TRUE(ride.game.waitUntil([&] {
    // Measured before the end is tested, so the last poll counts too.
    gap = std::max(gap, widestGap(ride.layer()));
    return ride.isOver();
  }));
  EXPECT_LT(gap, 12);
  EXPECT_EQ(ride.game.child().find<Dashboard>()->beadCount(), 31);
  EXPECT_EQ(ride.played(fx::loopCry), 2);
  EXPECT_EQ(ride.played(fx::hitCloud), 1);
  EXPECT_EQ(ride.played(fx::balloonPop), 12);
  EXPECT_EQ(ride.played(fx::streamers), 4);
  ASSERT_TRUE(ride.game.waitForScene("doughnutsugar"));
  EXPECT_NEAR(ride.game.now() - ride.game.events().timeOf("sound", fx::rideStops.id), 3.3, 0.1);
  EXPECT_EQ(ride.played(fx::rideStops), 1);
}

// The course's scenery would take some 60 MB of pixels at once, of which a screen shows a few.
TEST(DoughnutRide, SceneryHoldsItsPictureOnlyNearTheView) {
  Ride ride;
  ride.press();
  const Rect view = ride.layer().screen().rect();
  // Over a screen behind or above or below, or a screen and a half ahead.
  const Rect far{view.x - view.width, view.y - view.width, 3.5 * view.width, view.height + 2 * view.width};
  int shownBare = 0, heldFar = 0;
  std::set<std::string> seen;  // Those that came into view.
  ASSERT_TRUE(ride.game.waitUntil([&] {
    ride.layer().forEachInTree([&](Node& node) {
      const auto* sprite = dynamic_cast<const Sprite*>(&node);
      if (!sprite) return;
      const std::string& name = sprite->imageName();
      // The strips that run the whole way are always shown.
      if (!name.starts_with("doughnut/rollercoaster/bg/decorate/") &&
          !name.starts_with("doughnut/rollercoaster/bg/pillar/"))
        return;
      const Rect box = sprite->worldBox();
      if (box.intersects(view)) {
        // Adds 1 for a sprite in view without its texture; the sum below does the same for a
        // texture held outside the far box.
        shownBare += !sprite->texture();
        seen.insert(sprite->imageName());
      }
      heldFar += sprite->texture() && !box.intersects(far);
    });
    return ride.isOver();
  }));
  EXPECT_EQ(shownBare, 0);
  EXPECT_EQ(heldFar, 0);
  EXPECT_THAT(seen, testing::Contains("doughnut/rollercoaster/bg/decorate/pavilion.png"));
  // Both counts would also be 0 if no scenery had come by, so enough different pictures must have
  // been seen.
  EXPECT_GT(seen.size(), 20u);
}

TEST(DoughnutRide, FinishesHoweverTheChildPresses) {
  for (int seed = 1; seed <= 100; ++seed) {
    Ride ride(seed);
    Random& whims = ride.game.whims();
    Car& front = ride.train().front();
    double last = front.x(), longestLeap = 0;
    const auto watch = [&] {
      // Takes the distance since the previous poll and stores the new x in the same step. A rescue
      // shows up as a jump of 200 or more.
      longestLeap = std::max(longestLeap, std::abs(front.x() - std::exchange(last, front.x())));
      return ride.isOver();
    };
    // The limit of 180 seconds of game time ends a ride that is stuck, which then fails with its
    // seed and place.
    while (!ride.isOver() && ride.game.now() < 180) {
      ride.press();
      // The same watch runs while pressing and while letting go, so no leap is missed, and both
      // waits end early once the ride is over.
      ride.game.waitUntil(watch, whims.real(0, 2));
      ride.game.up(0);
      ride.game.waitUntil(watch, whims.real(0, 2));
    }
    EXPECT_TRUE(ride.isOver()) << "seed " << seed << " got to " << front.x();
    EXPECT_LT(longestLeap, 200) << "seed " << seed << " had to be rescued";
  }
}

TEST(DoughnutRide, TheTrainStandsOnTheRailWhileTheSceneFadesIn) {
  drive::HeadlessGame game({.scene = "doughnutsugar"});
  // Enters from another scene, because the fade is what is tested and a direct start has none.
  gameOf(game.sceneRoot()).enterScene("doughnutrollercoaster", {}, zq::Transition::fade(1));
  ASSERT_TRUE(game.waitForScene("doughnutrollercoaster"));
  RideLayer& layer = *game.child().find<RideLayer>();
  game.wait(0.6);
  double gap = 0;
  game.waitUntil(
      [&] {
        gap = std::max(gap, widestGap(layer));
        // Never satisfied, so the wait lasts its full 2 seconds and the gap is sampled all the
        // way.
        return false;
      },
      2);
  EXPECT_LT(gap, 3);
  EXPECT_NEAR(layer.train().front().x(), kStart.x, 5);
}

TEST(DoughnutRide, TheShortestTapGoesForwardAndRunsOutToASilentStop) {
  Ride ride;
  ASSERT_TRUE(ride.game.waitUntil([&] { return bool(ride.game.child().find<GuideFinger>()); }));
  ride.game.tap({300, 300});
  EXPECT_FALSE(ride.game.child().find<GuideFinger>());
  ride.game.wait(3);
  EXPECT_EQ(ride.train().phase(), Train::Phase::standing);
  EXPECT_GT(ride.train().front().x(), kStart.x + 300);
  EXPECT_THAT(ride.game.loopsSounding(), testing::IsEmpty());
  // The finger left at the tap and must be back now that the train stands again.
  EXPECT_TRUE(ride.game.child().find<GuideFinger>());
}

TEST(DoughnutRide, ASpeedBallTakesAStandingTrainThroughTheLoop) {
  Ride ride;
  ride.game.wait(1);
  // Nobody presses in this test, so the speed that lifts the train above 850 can only come from
  // the course.
  ride.put({4380, 150});
  EXPECT_TRUE(ride.game.waitUntil([&] { return ride.train().front().y() > 850; }, 3));
  EXPECT_THAT(ride.game.loopsSounding(), testing::Contains(std::string(fx::racing.id)));
  EXPECT_TRUE(ride.game.waitUntil([&] { return ride.train().phase() == Train::Phase::standing; }, 6));
  EXPECT_GT(ride.train().front().x(), kCruiseTo);
}

TEST(DoughnutRide, ABoostEndsAndTheRideFinishesHoweverFarTheTrainFlies) {
  Ride ride;
  ride.press();
  ASSERT_TRUE(ride.game.waitUntil([&] { return ride.played(fx::loopCry) == 2; }));
  // Puts the train high in the air just past the last crest, where one tick must already turn the
  // boost into speeding up.
  ride.put({kPastLastCrest + 10, 1200});
  ride.game.tick();
  EXPECT_EQ(ride.train().phase(), Train::Phase::speedingUp);
  ride.put({kFinish + 100, 100});
  ride.game.wait(0.1);
  EXPECT_TRUE(ride.isOver());
}

TEST(DoughnutRide, AFallenTrainIsStoodOnTheNextLevelStretch) {
  for (const Vec2 landing : kLandings) {
    Ride ride;
    ride.press();
    // Lets go 1100 before the landing, so that this landing is the next one ahead when the train
    // falls.
    ASSERT_TRUE(ride.game.waitUntil([&] { return ride.train().front().x() > landing.x - 1100; }));
    ride.game.up(0);
    // Keeps x and drops the cars below the track. Within a second the front car must stand within
    // 60 of the landing.
    ride.put({ride.train().front().x(), -200});
    ride.game.wait(1);
    EXPECT_NEAR(ride.train().front().x(), landing.x, 60);
    EXPECT_LT(widestGap(ride.layer()), 3) << "at " << landing.x;
    EXPECT_TRUE(ride.game.play());
  }
}

TEST(DoughnutRide, ATrainStuckInABoostIsFreed) {
  Ride ride;
  ride.press();
  ASSERT_TRUE(ride.game.waitUntil([&] { return ride.train().phase() == Train::Phase::boost; }));
  EXPECT_TRUE(ride.game.waitUntil(
      [&] {
        if (ride.train().phase() != Train::Phase::boost) return true;
        // Sets the train back to the same place at each poll, so it cannot leave the boost by
        // getting anywhere. It must still be out of it within 4 seconds.
        ride.put({5000, 100});
        return false;
      },
      4));
  EXPECT_TRUE(ride.game.play());
}

}  // namespace

}  // namespace nibbleton::doughnut
