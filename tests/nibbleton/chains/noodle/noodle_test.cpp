/*
 * Runs the noodle steps headlessly, singly and as a chain, and checks progress that must not run
 * backwards, sounds that must stop and noodles that must not pop up in view. Most tests place raw
 * touches at fixed points and read the result from the nodes and the event log, where looping
 * sounds are followed separately. The last test plays whole scenes on a wide screen and counts
 * noodles made or removed in sight.
 */
#include "sounds/noodle.h"

#include "engine/render/texture_cache.h"
#include "names/noodle.h"
#include "nibbleton/chains/noodle/noodlebath/bath_layer.h"
#include "nibbleton/chains/noodle/noodlebath/bather.h"
#include "nibbleton/chains/noodle/noodleblowdry/hair_dryer.h"
#include "nibbleton/chains/noodle/noodleblowdry/wet_noodle.h"
#include "nibbleton/chains/noodle/noodlecolor/dye_layer.h"
#include "nibbleton/chains/noodle/noodlehot/clamped_noodle.h"
#include "nibbleton/chains/noodle/noodlehot/customer.h"
#include "nibbleton/chains/noodle/noodleopen/jumper.h"
#include "nibbleton/chains/noodle/noodleopen/tear_strip.h"
#include "support/sightings.h"
#include "support/step_tests.h"

namespace nibbleton::noodle {

using namespace rig::mt_dh;
namespace {

STEP_TESTS(NoodleOpen, "noodleopen")
STEP_TESTS(NoodleBath, "noodlebath")
STEP_TESTS(NoodleBlowdry, "noodleblowdry")
STEP_TESTS(NoodleHot, "noodlehot")
STEP_TESTS(NoodleColor, "noodlecolor")
CHAIN_TEST(Noodle, chains::Noodle)

int played(const drive::HeadlessGame& game, Effect effect) { return game.events().count("sound", effect.id); }

TEST(NoodleOpen, TheTearOnlyAdvancesAndTwoFingersLeaveNoLoop) {
  drive::HeadlessGame game({.scene = "noodleopen"});
  game.wait(1);
  const auto strip = game.child().find<TearStrip>();
  game.down(0, {300, 410});
  game.down(1, {400, 410});
  for (const double x : {400, 320, 420}) game.move(0, {x, 410});
  // The tear follows the furthest point of finger 0: 420 - 300 = 120. Going back to 320 takes
  // nothing off, and covering the same stretch again adds nothing; the resting second finger does
  // not count either.
  EXPECT_NEAR(strip->torn(), 120, 0.01);
  game.up(0);
  game.up(1);
  EXPECT_EQ(game.events().count("loop", fx::tear.id), 1);
  EXPECT_TRUE(game.loopsSounding().empty());

  game.down(0, {300, 410});
  game.move(0, {700, 410});
  // The second pull must end the tear at exactly kLength and silence the loop at once, while the
  // finger is still down.
  EXPECT_EQ(strip->torn(), TearStrip::kLength);
  EXPECT_TRUE(game.loopsSounding().empty());
  EXPECT_FALSE(game.child().touchable<Jumper>());
  // The noodles cannot be touched at the moment the bag is open, but can be 0.9 seconds later.
  game.wait(0.9);
  EXPECT_TRUE(game.child().touchable<Jumper>());
}

TEST(NoodleOpen, AllFiveSettleInsideTheBag) {
  drive::HeadlessGame game({.scene = "noodleopen"});
  game.wait(6);
  const auto noodles = game.child().all<Jumper>();
  ASSERT_EQ(noodles.size(), 5u);
  for (const auto& noodle : noodles)
    EXPECT_TRUE((Rect{100, 110, 226, 210}.contains(noodle->position()))) << noodle->name();
}

TEST(NoodleBath, TheNarratorCountsTheDivesAndTheGuideCallsOnlyThoseNotYetTapped) {
  drive::HeadlessGame game({.scene = "noodlebath"});
  const auto layer = game.child().find<BathLayer>();
  ASSERT_TRUE(game.playUntil([&] { return layer->part() == BathLayer::Part::straighten; }));
  // The count voices are indexed from 1, and comparing each with the next covers all five in four
  // rounds.
  for (int dive = 1; dive < 5; ++dive)
    EXPECT_LT(game.events().timeOf("sound", voice::count[dive].id),
              game.events().timeOf("sound", voice::count[dive + 1].id));

  for (int taps = 0; taps < 4; ++taps) game.child().tap(game.child().touchable<Bather>());
  // Taken after four taps, so this is a bather that has not been tapped and the one the guide
  // should call.
  const auto last = game.child().touchable<Bather>();
  for (int calls = 0; calls < 3; ++calls) {
    EXPECT_TRUE(game.waitUntil([&] { return last->isWaving(); }, 3.3));
    // Without this pause the next round could be met at once by the same wave.
    game.wait(1.3);
  }
  // Being called does not straighten a noodle, so the count matches the four taps.
  EXPECT_EQ(played(game, fx::straighten), 4);
}

TEST(NoodleBlowdry, ShortPassesAddUpEvenWithTheDryerRightOverTheNoodle) {
  drive::HeadlessGame game({.scene = "noodleblowdry"});
  game.wait(5.2);
  // The guide pulse is due at 5.1 seconds, which is why the wait before it lasts 5.2.
  EXPECT_NEAR(game.events().timeOf("sound", fx::pulse.id), 5.1, 0.05);
  const auto noodle = game.child().find<WetNoodle>();
  // Picks up the dryer, jumps onto the noodle in one move, holds it there for the given time and
  // rests half a second after letting go.
  const auto blow = [&](Seconds time) {
    game.down(0, {859, 145});
    game.move(0, noodle->position());
    game.wait(time);
    game.up(0);
    game.wait(0.5);
  };
  // The passes add up to 0.8, 1.3 and 2.1 seconds. The bone is still visible after the first,
  // hidden after the second, and the noodle is dry after the third; none of them alone would be
  // long enough.
  blow(0.8);
  EXPECT_TRUE(noodle->bone(bones::mt_sz1).isVisible());
  blow(0.5);
  EXPECT_FALSE(noodle->bone(bones::mt_sz1).isVisible());
  EXPECT_TRUE(noodle->needsDrying());
  blow(0.8);
  EXPECT_FALSE(noodle->needsDrying());
  EXPECT_EQ(played(game, fx::wellDone), 1);
  EXPECT_TRUE(game.loopsSounding().empty());
}

TEST(NoodleHot, TheNoodleOnlyGoesDownAndCurlsOnTheMoveAfterItsStop) {
  drive::HeadlessGame game({.scene = "noodlehot"});
  ASSERT_TRUE(game.waitUntil([&] { return bool(game.child().find<ClampedNoodle>()); }));
  const auto noodle = game.child().find<ClampedNoodle>();
  game.down(0, {477, 450});
  // The finger goes up, then below its start, then partly up again. The noodle must ignore both
  // upward moves and keep the lowest point it reached.
  for (const double y : {500, 400, 440}) game.move(0, {477, y});
  EXPECT_NEAR(noodle->upper().y(), 484.1, 0.01);
  game.move(0, {477, 50});
  game.up(0);
  game.wait(1);
  // However far the finger goes down, the noodle stops at exactly 365.
  EXPECT_EQ(noodle->upper().y(), 365);

  game.down(0, {477, 250});
  // Reaching the stop did not finish the noodle; a new touch with a small sideways move does, and
  // the reference is empty soon after.
  game.move(0, {490, 250});
  game.wait(0.3);
  EXPECT_FALSE(noodle);
  EXPECT_TRUE(game.events().has("flag", "hotFirstEnd"));
  EXPECT_EQ(game.child().all<Customer>().size(), 2u) << "only its first touch brings the next one in";
}

TEST(NoodleColor, ThePaintingsDanceInTheFinale) {
  drive::HeadlessGame game({.scene = "noodlecolor"});
  ASSERT_TRUE(game.play());
  EXPECT_EQ(game.events().count("saved"), 5);
  const auto dancers = game.child().all<NoodleBase>();
  ASSERT_EQ(dancers.size(), 5u);
  for (const auto& dancer : dancers) {
    const Texture* body = dancer->bone(NoodleBase::kBodyBone).picture();
    ASSERT_NE(body, nullptr);
    // Compares addresses, so a dancer whose body still showed the cached picture of that name
    // would fail. It has to wear the painting instead.
    EXPECT_NE(body, game.engine().textures().get("changeimg/" + dancer->getSaveName()).get());
  }
}

/// Plays a scene at 21:9, and counts the noodles that are made or removed while they can be seen.
int appearancesInView(const std::string& scene) {
  drive::HeadlessGame game({.scene = scene, .size = {1260, 540}});
  // Follows the food characters in the tree, leaving out those under a clamped noodle. The
  // rectangle spans x 10 to 1250 of 1260, so a noodle within 10 units of a side edge is not taken
  // as in view.
  support::Sightings noodles(
      [](drive::HeadlessGame& game) {
        std::vector<Ref<Node>> nodes;
        game.sceneRoot().forEachInTree([&](Node& node) {
          if (dynamic_cast<FoodCharacter*>(&node) && !node.ancestor<ClampedNoodle>())
            nodes.emplace_back(node);
        });
        return nodes;
      },
      Rect{10, 0, 1240, 540});
  {
    // The inner block ends the watch before the sightings are added up.
    const support::Watch watch(game, {&noodles});
    EXPECT_TRUE(game.play()) << scene;
  }
  int count = 0;
  // Both ends of a sighting count, so a noodle that appears and also vanishes in view adds two.
  for (const support::Sighting& noodle : noodles.seen())
    count += noodles.appeared(noodle) + noodles.vanished(noodle);
  return count;
}

TEST(Noodle, NoneAppearsOrVanishesInViewOnAWideScreen) {
  EXPECT_EQ(appearancesInView("noodlebath"), 1) << "the first bather is at the ladder from the start";
  for (const char* scene : {"noodleblowdry", "noodlehot", "noodlecolor"})
    EXPECT_EQ(appearancesInView(scene), 0) << scene;
}

}  // namespace
}  // namespace nibbleton::noodle
