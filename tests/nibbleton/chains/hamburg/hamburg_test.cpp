/*
 * Runs the hamburger scenes headless and checks gestures, sounds and what is left on screen. Many
 * tests first let the game play itself up to a counted sound and then take over with fingers of
 * their own. Where the shape of the screen matters, a test starts a new game for each size. The
 * catching tests share a fixture that throws foods by skin, and a parameterised fixture built on
 * it repeats one test for two moments of the animation.
 */
#include "sounds/hamburg.h"
#include "names/hamburg.h"
#include "nibbleton/chains/hamburg/hamburgadd/add_layer.h"
#include "nibbleton/chains/hamburg/hamburgadd/catcher.h"
#include "nibbleton/chains/hamburg/hamburgadd/filling.h"
#include "nibbleton/chains/hamburg/hamburgadd/plate.h"
#include "nibbleton/chains/hamburg/hamburgbbq/bbq_layer.h"
#include "nibbleton/chains/hamburg/hamburgbbq/bottle.h"
#include "nibbleton/chains/hamburg/hamburgbbq/meat.h"
#include "nibbleton/chains/hamburg/hamburgopen/package.h"
#include "nibbleton/chains/hamburg/hamburgtrim/leaf.h"
#include "nibbleton/chains/hamburg/hamburgtrim/vegetable.h"
#include "support/sightings.h"
#include "support/step_tests.h"

namespace nibbleton::hamburg {

using namespace rig::hb2_dh;
namespace {

STEP_TESTS(HamburgOpen, "hamburgopen")
STEP_TESTS(HamburgTrim, "hamburgtrim")
STEP_TESTS(HamburgCut, "hamburgcut")
STEP_TESTS(HamburgBbq, "hamburgbbq")
STEP_TESTS(HamburgAdd, "hamburgadd")
CHAIN_TEST(Hamburg, chains::Hamburg, chains::Jelly::names[0])

int played(const drive::HeadlessGame& game, Effect effect) { return game.events().count("sound", effect.id); }

/// A whole gesture of a single move.
void flick(drive::HeadlessGame& game, Vec2 from, Vec2 by) {
  game.down(0, from);
  game.move(0, from + by);
  game.up(0);
}

// The second seed sends the catchers out to the right.
TEST(Hamburg, EveryHamburgerThatLeavesGoesOutOfSight) {
  for (const Size size : {Size{960, 540}, Size{1024, 768}, Size{1260, 540}}) {
    for (const char* scene : {"hamburgopen", "hamburgtrim", "hamburgcut", "hamburgbbq", "hamburgadd"}) {
      for (const std::uint64_t seed : {1, 3}) {
        // A fresh game for each size, scene and seed, 30 in all, since a scene can be left only
        // once.
        drive::HeadlessGame game({.scene = scene, .size = size, .seed = seed});
        support::expectLeavesOutOfSight<HamburgBase>(game);
      }
    }
  }
}

// All swipes go to the same game, so the expected numbers are running totals for the front, left
// and right flap. A drag of 20 down opens nothing, while {19, -21} opens the front. The later {0,
// -60} leaves that total at 1, because the flap is already open. {-30, 60} then adds the left flap
// and {99, -60} the right one.
TEST(HamburgOpen, OnlyAShortSwipeOpensItsOwnFlapAndOnlyOnce) {
  drive::HeadlessGame game({.scene = "hamburgopen"});
  game.wait(1);
  const struct {
    Vec2 by;
    std::array<int, 3> opened;
  } swipes[] = {{{0, -20}, {0, 0, 0}}, {{0, 60}, {0, 0, 0}},   {{120, 0}, {0, 0, 0}}, {{19, -21}, {1, 0, 0}},
                {{0, -60}, {1, 0, 0}}, {{-30, 60}, {1, 1, 0}}, {{99, -60}, {1, 1, 1}}};
  for (const auto& [by, opened] : swipes) {
    // Each swipe starts from the same point, so its direction and length alone decide which flap
    // opens.
    flick(game, {265, 180}, by);
    game.wait(0.5);
    EXPECT_EQ(
        (std::array{played(game, fx::tearFront), played(game, fx::tearLeft), played(game, fx::tearRight)}),
        opened)
        << by.x << ", " << by.y;
  }
  EXPECT_FALSE(game.child().find<GuideFinger>());
  // The finger must be gone right after the last swipe and come back later, now at x 700.
  ASSERT_TRUE(game.waitUntil([&] { return bool(game.child().find<GuideFinger>()); }));
  EXPECT_EQ(game.child().find<GuideFinger>()->x(), 700);
}

TEST(HamburgTrim, ALeafLetGoOnTheWayGoesBackAndASecondFingerCannotTakeIt) {
  drive::HeadlessGame game({.scene = "hamburgtrim"});
  ASSERT_TRUE(game.playUntil([&] { return played(game, fx::pick) == Leaf::kCount; }));
  // Lets go of whatever the playing child still holds, so that finger 0 below starts with the
  // leaves at rest.
  game.child().release();
  game.wait(2);
  const auto leaf = game.child().named<Leaf>("hamburgtrimLeaves6");
  const Vec2 home = leaf->position();
  game.down(0, home);
  game.move(0, {700, 530});
  // The held leaf hangs 120 below the finger: with the finger at y 530 it is at 410.
  EXPECT_EQ(leaf->position(), (Vec2{700, 410}));
  // Goes down on the leaf itself while finger 0 holds it. Neither the move nor the lift of this
  // finger may carry it off.
  game.down(1, leaf->position());
  game.move(1, {210, 250});
  game.up(1);
  game.up(0);
  game.wait(0.2);
  EXPECT_EQ(leaf->position(), home);
}

TEST(HamburgCut, TheHamburgerComesAndGoesUnseenOnAWideScreenAndCarriesSevenSlices) {
  drive::HeadlessGame game({.scene = "hamburgcut", .size = {1260, 540}});
  Ref<Waiter> waiter;
  // Keeps the waiter in the condition itself, at the first poll that finds it, so its place can be
  // checked before it has come in.
  ASSERT_TRUE(game.playUntil([&] { return bool(waiter = game.child().find<Waiter>()); }));
  // A right edge below 0 puts the whole box to the left of the screen.
  EXPECT_LT(waiter->worldBox().right(), 0);
  ASSERT_TRUE(game.playUntil([&] { return played(game, fx::serve) == 7; }));
  game.wait(2);
  // After the seventh slice and 2 more seconds it must be out on the left again, with the slices
  // still on its plate.
  EXPECT_LT(waiter->worldBox().right(), 0);
  EXPECT_EQ(waiter->plate().children().size(), 7u);
}

TEST(HamburgBbq, OnlySprinklesThatLandCountAndTwoHandsEndTheSeasoningOnce) {
  drive::HeadlessGame game({.scene = "hamburgbbq"});
  ASSERT_TRUE(game.playUntil([&] { return played(game, fx::onGrill) == 4; }));
  // The child's own finger has to be off before three fingers take the bottles.
  game.child().release();
  game.wait(4);
  const auto bottles = game.child().all<Bottle>();
  for (int finger = 0; finger < 3; ++finger) {
    game.down(finger, bottles[finger]->position());
    // Holds the bottles at x 700 and heights 100, 230 and 360. In 6 seconds there none of them may
    // make the shaking sound.
    game.move(finger, {700, 100.0 + 130 * finger});
  }
  game.wait(6);
  EXPECT_EQ(played(game, fx::shake), 0);

  // The same fingers, never lifted, move the bottles to x 300, 380 and 460 at height 360, where
  // the seasoning does count.
  for (int finger = 0; finger < 3; ++finger) game.move(finger, {300.0 + 80 * finger, 360});
  game.wait(6);
  // Several bottles finish the job together, so an ending that ran once per bottle would show up
  // as extra sparkles.
  EXPECT_EQ(played(game, fx::sparkle), 2);
  EXPECT_EQ(game.loopsSounding(), std::vector<std::string>{});
  EXPECT_FALSE(game.child().find<Bottle>());
  EXPECT_TRUE(game.play());
}

// The head lifts 170 at each catch, from 15 higher after each, so the fifth lift is the highest.
TEST(HamburgAdd, EveryLiftOfTheHeadStaysWithinALowScreen) {
  for (const Size size : {Size{960, 540}, Size{1260, 540}}) {
    drive::HeadlessGame game({.scene = "hamburgadd", .size = size});
    drive::Player& child = game.child();
    const auto layer = child.find<AddLayer>();
    const auto headPokesOut = [&] {
      // Of all the armatures, the head is the one whose direct parent is the hamburger.
      const auto head =
          child.find<ArmatureBase>([&](ArmatureBase& node) { return node.parent() == &layer->hamburg(); });
      if (!head) return false;
      const Rect box = head->worldBox();
      for (double x = box.x; x < box.right(); x += 3) {
        // Probes just above the screen's upper edge, every 3 across the head's box. Asking for
        // opaque pixels lets the empty margin of the box stick out without counting.
        for (const double above : {1, 6, 12}) {
          if (head->isTouchOpaque({x, head->screen().height + above})) return true;
        }
      }
      return false;
    };
    for (int catches = 0; catches < 5; ++catches) {
      // Both conditions are needed before a swipe: the foods must accept touches and the hamburger
      // must be ready to catch.
      ASSERT_TRUE(game.waitUntil([&] { return layer->isFoodCanTouch() && layer->hamburg().canCatch(); }));
      child.swipe(child.touchable<Filling>(), {0, 150});
      // The wait is meant to run out: false means that the head never showed above the edge during
      // that second.
      EXPECT_FALSE(game.waitUntil(headPokesOut, 1)) << size.width << ", catch " << catches + 1;
    }
  }
}

TEST(HamburgAdd, TheWholeRingOfTheSpotlightSpansThePattyPlateOnEveryScreen) {
  for (const Size size : {Size{960, 540}, Size{1024, 768}, Size{1260, 540}}) {
    drive::HeadlessGame game({.scene = "hamburgadd", .size = size});
    drive::Player& child = game.child();
    ASSERT_TRUE(game.waitUntil([&] { return bool(child.find<Spotlight>()); }));
    const auto spotlight = child.find<Spotlight>();
    // The ring is a sprite directly under the spotlight, so it is found by its parent and not by a
    // name.
    const auto rim = child.find<Sprite>([&](Sprite& node) { return node.parent() == spotlight.get(); });
    ASSERT_TRUE(rim);
    const Rect ring = rim->worldBox(), plate = child.named("hamburgaddPlate_2")->worldBox();
    const Rect screen = spotlight->screen().rect();
    // With two opposite corners on the screen, the whole box is on it.
    EXPECT_TRUE(screen.contains({ring.x, ring.y}) && screen.contains({ring.right(), ring.top()}))
        << size.width << "x" << size.height << " from y " << ring.y;
    // The ring has to reach past the plate on both sides, so touching edges are not enough.
    EXPECT_TRUE(ring.x < plate.x && plate.right() < ring.right()) << size.width << "x" << size.height;
  }
}

// Starts the catching scene for each test and waits 1.2 seconds before looking up the layer.
// throwOne() swipes at once whether or not the food can be caught; feed() waits for a catch to be
// possible first.
class HamburgCatch : public testing::Test {
 protected:
  void SetUp() override {
    game.wait(1.2);
    layer = child.find<AddLayer>();
  }
  void throwOne(std::string_view skin) {
    // Any touchable filling of this skin will do, so repeated throws use up a plate piece by
    // piece.
    child.swipe(child.touchable<Filling>([&](Filling& food) { return food.skin() == skin; }), {0, 150}, 0.1);
  }
  void feed(std::string_view skin) {
    // A failed ASSERT here leaves only feed(), not the test that called it.
    ASSERT_TRUE(game.waitUntil([&] { return layer->isFoodCanTouch() && layer->hamburg().canCatch(); }));
    throwOne(skin);
  }

  drive::HeadlessGame game{{.scene = "hamburgadd"}};
  drive::Player& child = game.child();
  Ref<AddLayer> layer;
};

TEST_F(HamburgCatch, TheFinaleShowsWhatWasCaughtAndNotWhatWasMissed) {
  constexpr std::array kSkins{"st_xhs", "st_xhs", "st_srou", "st_sc",   "st_xhs",
                              "st_sc",  "st_sc",  "st_xhs",  "st_srou", "st_srou"};
  for (const auto& [no, skin] : numbered(kSkins)) {
    feed(skin);
    // Thrown straight after a fed food without waiting for the hamburger, so this one is missed
    // and must not appear in the finale.
    if (no == 1) throwOne("st_sc");
  }
  ASSERT_TRUE(game.waitForScene("happyending"));
  const auto dancers = child.all<HamburgBase>();
  ASSERT_EQ(dancers.size(), 2u);
  for (int i = 0; i < std::ssize(kSkins); ++i) {
    const HamburgBase& dancer = *dancers[i / 5];
    // Five catches make one hamburger, filled from slot 5 down to slot 1. Catch i = 0 is slot 5 of
    // dancer 0, and i = 7 is slot 3 of dancer 1.
    EXPECT_EQ(dancer.bone(dancer.numbered(fmt::format("st_pl{}", 5 - i % 5))).skin(),
              dancer.numbered(kSkins[i]));
  }
}

TEST_F(HamburgCatch, AnEmptiedPlateIsReplacedOnceAndWithoutTheSpotlight) {
  EXPECT_TRUE(child.find<Spotlight>());
  // Four throws empty the plate. A second replacement would then show up as a fourth plate.
  for (int i = 0; i < 4; ++i) throwOne("st_srou");
  game.wait(3);
  EXPECT_EQ(child.all<Plate>().size(), 3u);
  EXPECT_TRUE(child.named("hamburgaddMeat4_2"));
  EXPECT_FALSE(child.find<Spotlight>());
}

// Inherits the game and the helpers and adds the name of the move during which the early throw is
// made.
class HamburgEarlyThrow : public HamburgCatch, public testing::WithParamInterface<const char*> {};

TEST_P(HamburgEarlyThrow, StillGetsAHeadAndUnlocksTheFoods) {
  // A second finger takes a patty and holds it while the child feeds five other foods, so it can
  // be let go at a chosen moment.
  game.down(1, child.named("hamburgaddMeat1_1")->worldPosition());
  game.move(1, {480, 200});
  for (int i = 0; i < 5; ++i) feed("st_xhs");
  // Waits for the named move of the armature, because the patty has to fly exactly while the
  // hamburger is falling or landing.
  ASSERT_TRUE(game.waitUntil([&] { return layer->hamburg().armature().move() == GetParam(); }));
  game.up(1);
  game.wait(2);
  EXPECT_TRUE(layer->isFoodCanTouch());
  // Slot 5 is the first to be filled, so the early patty is the first food of the new hamburger.
  EXPECT_EQ(layer->hamburg().bone(bones::hb2_st_pl5).skin(), "hb2_st_srou");
  const auto heads =
      child.all<ArmatureBase>([&](ArmatureBase& head) { return head.parent() == &layer->hamburg(); });
  // Exactly one head: the early catch may neither leave the hamburger without one nor give it two.
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_NEAR(heads[0]->y(), 145, 0.01);
  EXPECT_TRUE(game.play());
}

// Runs the test once for each move, since a catch in either must end in the same state.
INSTANTIATE_TEST_SUITE_P(FallingOrLanding, HamburgEarlyThrow, testing::Values("hb2_xl", "hb2_ld"));

}  // namespace
}  // namespace nibbleton::hamburg
