/*
 * Runs the ice cream steps headlessly, singly and as a chain, and then pins down single behaviours
 * through the event log, node positions and live references. A test brings the game to the state
 * it needs with the scripted player or a plain wait, then places its own touches with flick or
 * with down, move and up on a chosen finger. Finger 0 does the flicks, so finger 1 is free to hold
 * something meanwhile. Two fixtures share a started game between tests of the same step.
 */
#include "sounds/icecream.h"

#include "names/icecream.h"
#include "nibbleton/chains/icecream/icecreamdecorate/customer.h"
#include "nibbleton/chains/icecream/icecreamdecorate/decorate_layer.h"
#include "nibbleton/chains/icecream/icecreamfruit/wisher.h"
#include "nibbleton/chains/icecream/icecreammake/bowl.h"
#include "nibbleton/chains/icecream/icecreammake/machine.h"
#include "nibbleton/chains/icecream/icecreamopen/sleeper.h"
#include "support/sightings.h"
#include "support/step_tests.h"

namespace nibbleton::icecream {

using namespace rig::bjl_guge;
namespace {

STEP_TESTS(IcecreamOpen, "icecreamopen")
STEP_TESTS(IcecreamFruit, "icecreamfruit")
STEP_TESTS(IcecreamMake, "icecreammake", R"({"data": [2, "../x", 9]})")
STEP_TESTS(IcecreamDecorate, "icecreamdecorate")
CHAIN_TEST(Icecream, chains::Icecream)

int played(const drive::HeadlessGame& game, Effect effect) { return game.events().count("sound", effect.id); }

/// A whole drag in three frames.
void flick(drive::HeadlessGame& game, Vec2 from, Vec2 to) {
  game.down(0, from);
  game.move(0, to);
  game.up(0);
}

TEST(IcecreamMake, TheWalkToTheMilkAndBackIsOneWalkSound) {
  drive::HeadlessGame game({.scene = "icecreammake"});
  ASSERT_TRUE(game.play());
  // In, to the milk and back, off with the milk, off with the bowl; the walk back in with the bowl is silent.
  using testing::DoubleNear;
  // Each element is the length in seconds of one walk sound, in order. The 2 is the way to the
  // milk and back as a single sound; a stop at the turn would add a fifth element and fail the
  // match.
  EXPECT_THAT(game.events().stoppedAfter(fx::walk.id),
              testing::ElementsAre(DoubleNear(1, 0.05), DoubleNear(2, 0.05), DoubleNear(1, 0.05),
                                   DoubleNear(1, 0.05)));
}

TEST(IcecreamOpen, OnlyASwipeOfMoreThanTwentyToTheLeftOpensTheDoor) {
  drive::HeadlessGame game({.scene = "icecreamopen"});
  const Vec2 door{500, 250};
  // The guide finger has to be up before the first swipe, so that the check after it can show that
  // a swipe to the right leaves it there.
  game.wait(4);
  flick(game, door, door + Vec2{200, 100});
  EXPECT_TRUE(game.child().find<GuideFinger>());
  // A swipe of exactly 20 lies on the boundary and must not open the door: after five seconds no
  // sleeper can be touched, although the guide is gone by then. The swipe of 21 below is the first
  // that counts.
  flick(game, door, door - Vec2{20, 0});
  game.wait(5);
  EXPECT_FALSE(game.child().find<GuideFinger>());
  EXPECT_FALSE(game.child().touchable<Sleeper>());

  flick(game, door, door - Vec2{21, 0});
  game.wait(0.3);
  EXPECT_TRUE(game.child().touchable<Sleeper>());
}

TEST(IcecreamOpen, AnIceCreamCarriedToTheEdgeLeavesOnce) {
  drive::HeadlessGame game({.scene = "icecreamopen"});
  ASSERT_TRUE(game.playUntil([&] { return bool(game.child().touchable<Sleeper>()); }));
  game.down(1, {480, 220});
  game.move(1, {851, 300});
  game.wait(2);
  // Counted while finger 1 is still down, so the move to the edge is what makes the ice cream
  // leave. Lifting the finger afterwards must not bring a second cheer.
  EXPECT_EQ(game.child().all<Sleeper>().size(), 3u);
  game.up(1);
  EXPECT_EQ(played(game, fx::cheer[1]), 1);
}

TEST(IcecreamFruit, OneFruitIsHeldAtATimeAndAWrongOneGoesBack) {
  drive::HeadlessGame game({.scene = "icecreamfruit"});
  drive::Player& child = game.child();
  game.wait(3);
  const auto icecream = child.find<Wisher>();
  const auto fruit = [&](int id) { return child.named(fmt::format("icecreamfruitFruit_{}", id)); };
  // The remainder gives the next id within 1 to 6 and wraps at the end, so it differs from the
  // wish: a wish for 2 gives 3, and a wish for 6 gives 1.
  const Ref<Node> right = fruit(icecream->wantFruitId()), wrong = fruit(icecream->wantFruitId() % 6 + 1);
  const Vec2 home = wrong->position();

  game.down(1, home);
  // Finger 1 already holds the wrong fruit, so this flick of the right one must have no effect.
  // The reference to the right fruit still being alive further down proves that it was not eaten.
  flick(game, right->position(), icecream->position());
  game.move(1, icecream->position());
  game.up(1);
  game.wait(0.5);
  EXPECT_EQ(played(game, fx::refuse), 1);
  EXPECT_EQ(wrong->position(), home);
  ASSERT_TRUE(right);

  // The head is still shaking.
  flick(game, right->position(), icecream->position());
  // The flick that was ignored earlier is accepted now, as no other fruit is held. The reference
  // turns false once the fruit is gone.
  game.wait(0.3);
  EXPECT_FALSE(right);
  EXPECT_TRUE(game.play());
}

TEST(Icecream, TheWishesBecomeTheScoopsInTheBowlAndOnTheStrip) {
  drive::HeadlessGame game({.scene = "icecreamfruit", .size = {1260, 540}});
  drive::Player& child = game.child();
  std::vector<int> wishes;
  ASSERT_TRUE(game.playUntil([&] {
    const auto wisher = child.find<Wisher>();
    // The condition runs many times during one wish, so an id is stored only when it differs from
    // the last one. Readings of 3, 3, 5 are stored as 3, 5, which relies on consecutive wishes
    // being different.
    if (wisher && (wishes.empty() || wishes.back() != wisher->wantFruitId()))
      wishes.push_back(wisher->wantFruitId());
    return wishes.size() == 5;
  }));
  ASSERT_TRUE(game.play());
  // The fruit step is over here, and the player goes on in the next one until the bowl jumps, when
  // the scoops can be compared with the wishes.
  ASSERT_TRUE(game.playUntil([&] { return played(game, fx::bowlJump) > 0; }));

  const auto bowl = child.find<Bowl>();
  ASSERT_EQ(bowl->scoops().size(), wishes.size());
  // The numbering starts at 1 and the vector at 0, so scoop 1 is compared with wishes[0]. The
  // order of the scoops must therefore be the order of the wishes.
  for (const auto& [no, scoop] : numbered(bowl->scoops())) {
    EXPECT_EQ(scoop->imageName(), fmt::format("icecream/make/icecream/{}.png", wishes[no - 1]));
    EXPECT_TRUE((Rect{40, 45, 144, 80}.contains(scoop->position())))
        << "scoop " << no << " is not in the bowl";
  }

  ASSERT_TRUE(game.waitForScene("icecreamdecorate"));
  game.wait(3);
  for (const int id : wishes) {
    EXPECT_TRUE(child.find<Sprite>([&](Sprite& item) { return item.imageName() == scoopPicture(id); }));
  }
}

// Starts each test 1.5 seconds into the making step on a wide screen. Fruits and the inlet are
// looked up again on each call, so a test gets their current state.
class IcecreamPlate : public testing::Test {
 protected:
  void SetUp() override { game.wait(1.5); }
  Ref<Node> fruit(int no) { return child.named(fmt::format("icecreammakeFruit{}", no)); }
  Vec2 inlet() { return child.find<Machine>()->inlet().worldPosition(); }

  drive::HeadlessGame game{{.scene = "icecreammake", .size = {1260, 540}}};
  // Bound to the player inside game, so game must stay declared before it.
  drive::Player& child = game.child();
};

TEST_F(IcecreamPlate, AFruitFliesHomeThoughAnotherIsTakenMeanwhile) {
  const Vec2 home = fruit(2)->position();
  game.down(1, *child.reach(*fruit(2)));
  game.move(1, {700, 100});
  flick(game, *child.reach(*fruit(5)), inlet());  // This starts the guide again.
  game.up(1);
  // Fruit 3 is taken straight after fruit 2 is let go, while fruit 2 is still on its way. If the
  // new touch cut that flight short, fruit 2 would not be exactly at home 0.2 seconds later.
  game.down(1, *child.reach(*fruit(3)));
  game.wait(0.2);
  game.up(1);
  EXPECT_EQ(fruit(2)->position(), home);
  EXPECT_TRUE(game.play());
}

TEST_F(IcecreamPlate, TheFruitGuideEndsWithTheLastFruitAndTheMilkIsFetchedUnseen) {
  game.down(1, *child.reach(*fruit(5)));
  game.move(1, inlet());
  // Fruit 5 waits at the inlet under finger 1 while the other four go in, so lifting that finger
  // delivers the last fruit.
  for (const int no : {4, 3, 2, 1}) flick(game, *child.reach(*fruit(no)), inlet());
  game.up(1);
  ASSERT_TRUE(game.waitUntil([&] { return bool(child.named("icecreammakeMilk")); }));
  // The left edge of the waiter lies beyond the right edge of the screen, so no part of him is in
  // view when the milk appears.
  EXPECT_GT(child.find<Waiter>()->worldBox().x, child.screen().width);
  game.wait(2.9);
  // The count covers the whole game so far, so a pulse left over from the fruits would show up
  // here. The first one is due between 2.9 and 3.2 seconds after the milk was seen.
  EXPECT_EQ(played(game, fx::pulse), 0);
  game.wait(0.3);
  EXPECT_EQ(played(game, fx::pulse), 1);
}

TEST(IcecreamDecorate, TheDressedIceCreamsLeaveOutOfSight) {
  // Each size gets a new game, as the way out of sight depends on the screen: 16:9, 4:3 and 21:9.
  for (const Size size : {Size{960, 540}, Size{1024, 768}, Size{1260, 540}}) {
    drive::HeadlessGame game({.scene = "icecreamdecorate", .size = size});
    support::expectLeavesOutOfSight<IcecreamBase>(game);
  }
}

// Plays on to the accessories phase and keeps the last ice cream of the layer, which the tests
// then dress themselves.
class IcecreamDressingUp : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.playUntil(
        [&] { return child.find<DecorateLayer>()->phase() == DecorateLayer::Phase::accessories; }));
    game.wait(2.5);
    second = child.find<DecorateLayer>()->icecreams().back();
  }
  /// Waits for all the accessories to roll into sight, and puts them on in quick succession.
  void give(std::initializer_list<int> ids) {
    const auto strip = child.find<Strip>();
    // An accessory has a place only while it is in sight, so the places are read after this wait
    // has found them all.
    ASSERT_TRUE(game.waitUntil(
        [&] { return std::ranges::all_of(ids, [&](int id) { return strip->placeOf(id).has_value(); }); },
        30));
    for (const int id : ids) {
      flick(game, *strip->placeOf(id), second->position());
      game.wait(0.3);
    }
  }

  drive::HeadlessGame game{{.scene = "icecreamdecorate"}};
  drive::Player& child = game.child();
  Ref<Customer> second;
};

TEST_F(IcecreamDressingUp, TwoKindsInOneCelebrationSendItOutOnce) {
  EXPECT_EQ(child.all<Strip>().size(), 1u);
  give({2, 3});
  game.wait(1.2);
  const double x = second->x();
  game.wait(0.5);
  // One walk covers 200 units in this half second, which is 400 a second. A second send-off on top
  // of it would show as another distance.
  EXPECT_NEAR(second->x() - x, 200, 1);
}

TEST_F(IcecreamDressingUp, TheLaterOfOneKindCountsAndIsWornInTheFinale) {
  give({4});
  give({1});
  // Two accessories have been given, yet the ice cream is unfinished because 4 and 1 are of one
  // kind. Adding 3 brings the second kind and completes it.
  EXPECT_FALSE(second->isFinishDecorate());
  give({3});
  ASSERT_TRUE(game.play());
  EXPECT_EQ(game.events().count("sound", voice::lookingGood.id), 1);

  const auto dancer = child.find<IcecreamBase>([](IcecreamBase& icecream) { return icecream.id() == 2; });
  ASSERT_TRUE(dancer);
  EXPECT_EQ(dancer->bone(bones::bjl_san1).skin(), "bjl_san1");
  EXPECT_TRUE(dancer->bone(bones::bjl_san1).isVisible());
}

}  // namespace

}  // namespace nibbleton::icecream
