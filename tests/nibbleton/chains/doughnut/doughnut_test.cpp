/*
 * Runs the doughnut scenes headless and checks what a child would see and hear. Tests made by the
 * macros take scene names and, for two scenes, starting data; the tests after them make single
 * gestures through the game or its player. Results are read from counted sound events, from the
 * nodes found on screen and from the record of a finished step. The pool tests share a fixture,
 * while the others build their own game.
 */
#include "sounds/doughnut.h"
#include "names/doughnut.h"
#include "nibbleton/chains/doughnut/doughnutchoose/carriage.h"
#include "nibbleton/chains/doughnut/doughnutchoose/traveller.h"
#include "nibbleton/chains/doughnut/doughnutopen/jumper.h"
#include "nibbleton/chains/doughnut/doughnutsugar/bottle.h"
#include "nibbleton/chains/doughnut/doughnutsugar/catcher.h"
#include "nibbleton/chains/doughnut/doughnutswim/diver.h"
#include "nibbleton/chains/doughnut/doughnutswim/pool.h"
#include "support/sightings.h"
#include "support/step_tests.h"

namespace nibbleton::doughnut {

using namespace rig::ttq_dh;
namespace {

constexpr auto kColours =
    R"({"doughnutsInfo": [{"colorId": 2}, {"colorId": 2}, {"colorId": 4}, {"colorId": 1}]})";
constexpr auto kTooFewSeats = R"({"doughnutsInfo": [{"carriageId": 2, "passengerId": 3}]})";

STEP_TESTS(DoughnutOpen, "doughnutopen")
STEP_TESTS(DoughnutSwim, "doughnutswim")
STEP_TESTS(DoughnutChoose, "doughnutchoose", kColours)
STEP_TESTS(DoughnutRide, "doughnutrollercoaster", kTooFewSeats)
STEP_TESTS(DoughnutSugar, "doughnutsugar")
CHAIN_TEST(Doughnut, chains::Doughnut)

TEST(DoughnutChain, CharactersComeAndGoOutOfSightOnAWideScreen) {
  for (const char* scene : {"doughnutopen", "doughnutswim", "doughnutchoose", "doughnutsugar"})
    support::expectOutOfSightOnAWideScreen(scene);
}

int played(const drive::HeadlessGame& game, Effect effect) { return game.events().count("sound", effect.id); }

template <class Record>
Record recordOf(const drive::HeadlessGame& game) {
  // The record is read from whichever scene is the root at the call, so it has to be taken before
  // playing on. A root that is no StepScene makes the reference cast throw.
  return *dynamic_cast<StepScene&>(game.sceneRoot()).record<Record>();
}

TEST(DoughnutOpen, ALidFliesOnlyBeyond24PixelsAndThenTheFingerComesNoMore) {
  drive::HeadlessGame game({.scene = "doughnutopen"});
  drive::Player& child = game.child();
  ASSERT_TRUE(game.waitUntil([&] { return bool(child.find<GuideFinger>()); }));
  const Vec2 knob{364.7, 367};

  game.drag(knob, knob + Vec2{0, 23.9}, 0.3);
  // Even the drag that is too short for the lid sends the guide finger away.
  EXPECT_FALSE(child.find<GuideFinger>());
  game.wait(0.5);
  EXPECT_EQ(played(game, fx::lidFlies), 0);
  // The lid is still on here, so no Jumper may be reachable yet.
  EXPECT_FALSE(child.touchable<Jumper>());

  game.drag(knob, knob + Vec2{0, 150}, 0.05);
  EXPECT_EQ(played(game, fx::lidFlies), 1);
  const int greetings = played(game, fx::hi);
  // Waits the full 7 seconds for a finger that must not come, and meanwhile exactly two more
  // greetings are due.
  EXPECT_FALSE(game.waitUntil([&] { return bool(child.find<GuideFinger>()); }, 7));
  EXPECT_EQ(played(game, fx::hi), greetings + 2);
}

class DoughnutPools : public testing::Test {
 protected:
  Ref<Diver> waitFor(Diver::State state) {
    const auto find = [&] { return child.find<Diver>([&](Diver& one) { return one.state() == state; }); };
    // The search is repeated after the wait, so the diver handed back is in the wanted state now
    // and not merely at an earlier poll.
    game.waitUntil([&] { return bool(find()); });
    return find();
  }
  // Colour ids count from 1 and the list from 0, so colour 3 is the pool at index 2.
  Ref<Pool> pool(int colorId) { return child.all<Pool>().at(colorId - 1); }
  /// Comes down on the pool from above, clear of the others.
  void dragInto(int colorId) {
    child.press(waitFor(Diver::State::hanging));
    child.moveTo({pool(colorId)->x(), 400});
    child.moveTo(pool(colorId)->position());
    child.release();
  }

  drive::HeadlessGame game{{.scene = "doughnutswim"}};
  // Refers into game and must stay declared after it, since members are initialised in the order
  // of their declaration.
  drive::Player& child = game.child();
};

TEST_F(DoughnutPools, AStraightDiveEndsTheFingerGuide) {
  waitFor(Diver::State::hanging);
  ASSERT_TRUE(child.find<GuideFinger>());
  game.drag({540, 300}, {540, 120}, 0.3);
  EXPECT_TRUE(pool(3)->isTaken());
  EXPECT_FALSE(child.find<GuideFinger>());
  EXPECT_TRUE(game.events().has("flag", "doughnutswimEnd"));
}

TEST_F(DoughnutPools, APoolTakesOneAtATimeAndItsColourMayBeHandedOnTwice) {
  dragInto(2);
  // Pool 2 still holds the first diver, so this second drop must not count as a dive: one sound is
  // expected, not two.
  dragInto(2);
  game.wait(2);
  EXPECT_EQ(played(game, fx::dive), 1);

  // Tapping the floating diver frees pool 2, so the same colour can be given to the next one.
  child.tap(waitFor(Diver::State::floating));
  // With the diver already coloured 2, these three complete the record 2, 2, 4, 1.
  for (const int colorId : {2, 4, 1}) dragInto(colorId);
  ASSERT_TRUE(game.play());
  EXPECT_EQ(recordOf<DoughnutColors>(game), (DoughnutColors{{2, 2, 4, 1}}));
  EXPECT_EQ(game.events().count("sound", voice::readyToDive.id), 1);
}

TEST(DoughnutChoose, OnlyTheWishedCarriageTakesADoughnutAndItsSeatAndColourReachTheFinale) {
  drive::HeadlessGame game({.scene = "doughnutchoose", .params = kColours});
  drive::Player& child = game.child();
  DoughnutData seats;
  // The colours repeat those in kColours, in the order in which the doughnuts come up.
  for (int number = 0; const int colorId : {2, 2, 4, 1}) {
    ASSERT_TRUE(game.waitUntil([&] { return bool(child.touchable<Traveller>()); }));
    const auto doughnut = child.touchable<Traveller>();
    const auto carriages = child.all<Carriage>();
    const int wish = doughnut->seatNumber();
    // Picks a wrong carriage on purpose, the one after the wished one. Wish 1 gives index 1, which
    // is carriage 2, and wish 4 wraps round to index 0, which is carriage 1.
    child.carry(doughnut, carriages.at(wish % 4));
    game.wait(0.2);
    // Refused by the wrong carriage, the doughnut has to be back at its waiting place within 0.2
    // seconds.
    EXPECT_EQ(doughnut->position(), (Vec2{780, 90}));
    child.carry(doughnut, carriages.at(wish - 1));
    // Seats are noted in boarding order, and the record of the ride must later equal this list as
    // a whole.
    seats.passengers.at(number++) = {wish, colorId};
  }

  ASSERT_TRUE(game.waitForScene("doughnutrollercoaster"));
  for (const auto [carriageId, colorId] : seats.passengers) {
    const auto rider = child.named<DoughnutBase>(fmt::format("doughnutrollercoasterDoughnut_{}", carriageId));
    EXPECT_EQ(rider->colorId(), colorId);
  }
  ASSERT_TRUE(game.play());
  EXPECT_EQ(recordOf<DoughnutData>(game), seats);
  ASSERT_TRUE(game.play());
  std::vector<int> dancers;
  for (const auto& dancer : child.all<DoughnutBase>()) dancers.push_back(dancer->colorId());
  // The order in which the dancers are found does not matter, but colour 2 must appear twice.
  EXPECT_THAT(dancers, testing::UnorderedElementsAre(2, 2, 4, 1));
}

TEST(DoughnutSugar, ADoughnutFillsUntilTheFingerLiftsAndThePouringEndsWithTheLast) {
  drive::HeadlessGame game({.scene = "doughnutsugar"});
  drive::Player& child = game.child();
  ASSERT_TRUE(game.waitUntil([&] { return bool(child.touchable<Bottle>()); }));
  const auto first = child.find<Catcher>();
  // Takes the bottle, sweeps it left and back at height 420, holds it there for the given time and
  // lifts. The last second lets things settle before the checks.
  const auto brush = [&](Seconds held) {
    game.down(0, {840, 95});
    game.move(0, {900, 420});
    game.wait(0.2);
    game.move(0, {720, 420});
    game.move(0, {900, 420});
    game.wait(held);
    game.up(0);
    game.wait(1);
  };
  brush(0.35);
  EXPECT_TRUE(first->bone(bones::ttq_cz2).isVisible());
  EXPECT_FALSE(first->bone(bones::ttq_cz3).isVisible());
  // The first hold showed one bone and not the next. An equal second hold has to fill the
  // doughnut, so the first filling must have been kept.
  brush(0.35);
  EXPECT_TRUE(first->isFull());

  ASSERT_TRUE(game.playUntil([&] { return played(game, fx::slideOut) == 1; }));
  EXPECT_THAT(game.loopsSounding(), testing::IsEmpty());
}

}  // namespace

}  // namespace nibbleton::doughnut
