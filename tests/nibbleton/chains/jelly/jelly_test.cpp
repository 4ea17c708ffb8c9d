/*
 * Runs the jelly steps headlessly, singly and as a chain, and checks how hints, pulls and meals
 * behave at their edges. Sounds in the event log serve as evidence of what happened, and a
 * reference that turns false shows that a fruit was eaten. The feeding tests share a fixture that
 * lets the scripted player seat the jellies and then hands out fruit itself.
 */
#include "sounds/jelly.h"
#include "nibbleton/chains/jelly/jellyfeed/eater.h"
#include "nibbleton/chains/jelly/jellyfeed/feed_layer.h"
#include "nibbleton/chains/jelly/jellyfeed/fruit.h"
#include "nibbleton/chains/jelly/jellyopen/lid.h"
#include "nibbleton/chains/jelly/jellyslide/rider.h"
#include "nibbleton/chains/jelly/jellyslide/slide_layer.h"
#include "support/step_tests.h"

namespace nibbleton::jelly {
namespace {

STEP_TESTS(JellyOpen, "jellyopen")
STEP_TESTS(JellySlide, "jellyslide")
STEP_TESTS(JellyFeed, "jellyfeed")
CHAIN_TEST(Jelly, chains::Jelly)

int played(const drive::HeadlessGame& game, Effect effect) { return game.events().count("sound", effect.id); }

TEST(JellyOpen, TheGuideKeepsComingUntilTapsAloneHaveOpenedEveryCup) {
  drive::HeadlessGame game({.scene = "jellyopen"});
  game.wait(5);
  const auto hints = game.events().times("sound", fx::lidHint.id);
  // Hints come at 2 and at 2 + 2.47 = 4.47 seconds, so a wait of 5 sees exactly two; a third at
  // that pace would come at 6.94.
  ASSERT_EQ(hints.size(), 2u);
  EXPECT_NEAR(hints[0], 2, 0.05);
  EXPECT_NEAR(hints[1] - hints[0], 2.47, 0.05);

  // The scripted player swipes the lids, so tapping is covered here. Each tap goes to a lid that
  // is touchable at that moment.
  for (int taps = 0; taps < 12; ++taps) game.child().tap(game.child().touchable<Lid>());
  EXPECT_TRUE(game.waitForScene("jellyslide"));
  EXPECT_EQ(played(game, fx::lidHint), 2);
}

TEST(JellyOpen, NoHintComesWhileAFingerIsDown) {
  drive::HeadlessGame game({.scene = "jellyopen"});
  // Stops short of the first hint, which is due at 2 seconds. Finger 1 then comes and goes while
  // finger 0 stays down, so lifting one of two fingers must not let the hints start.
  game.wait(1.6);
  game.down(0, {335, 157});
  game.down(1, {626, 157});
  game.up(1);
  game.wait(6);
  EXPECT_EQ(played(game, fx::lidHint), 0);
}

TEST(JellySlide, APullDownFreesNothingButARestingFingerDoes) {
  drive::HeadlessGame game({.scene = "jellyslide"});
  drive::Player& child = game.child();
  ASSERT_TRUE(
      game.playUntil([&] { return child.find<SlideLayer>()->phase() == SlideLayer::Phase::pulling; }));
  EXPECT_TRUE(game.events().has("flag", "slideFirstFinish"));

  // A pull of 30 downwards must neither free the rider nor send the guide away.
  child.swipe(child.touchable<Rider>(), {0, -30});
  EXPECT_EQ(played(game, fx::pullOut), 0);
  EXPECT_TRUE(child.find<GuideFinger>());

  // Holding still for 2.1 seconds frees the rider without any pull, and the guide goes with it.
  child.hold(child.touchable<Rider>(), 2.1);
  EXPECT_EQ(played(game, fx::pullOut), 1);
  EXPECT_FALSE(child.find<GuideFinger>());
}

// Begins three seconds after the last jelly has been seated, when the tests take over from the
// player and feed one jelly. The jelly reference is empty until SetUp has run.
class JellyMeal : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.playUntil([&] { return played(game, fx::seated) == kJellies; }));
    game.wait(3);
    jelly = child.find<Eater>();
  }
  // Passing false finds a fruit that the jelly would refuse. The wish is read at the time of the
  // call.
  Ref<Fruit> fruit(bool wanted) {
    return child.touchable<Fruit>([&](Fruit& fruit) { return jelly->wants(fruit.kind()) == wanted; });
  }
  /// Puts the fruit on the jelly without passing any other on the way.
  void hand(const Ref<Fruit>& fruit) {
    ASSERT_TRUE(child.press(fruit));
    game.move(0, jelly->position());
    game.up(0);
  }

  /// Leaves the jelly between its last meal and its burp.
  void eatThreeMeals() {
    for (int meal = 0; meal < 3; ++meal) {
      // The fruit is looked up afresh for each meal, so it fits the wish of that moment, and the
      // four seconds leave time to eat it.
      hand(fruit(true));
      game.wait(4);
    }
  }

  drive::HeadlessGame game{{.scene = "jellyfeed", .size = {1260, 540}}};
  drive::Player& child = game.child();
  Ref<Eater> jelly;
};

TEST_F(JellyMeal, AWrongFruitIsRefusedAndGoesBackToThePlate) {
  const Ref<Fruit> wrong = fruit(false);
  const Vec2 home = wrong->position();
  hand(wrong);
  game.wait(3);
  EXPECT_EQ(played(game, fx::refuse), 1);
  EXPECT_EQ(wrong->position(), home);
  EXPECT_TRUE(fruit(true));
}

TEST_F(JellyMeal, AJellyThatIsEatingNeitherTakesNorRefusesAnother) {
  const Ref<Fruit> first = fruit(true), other = fruit(false);
  // Another fruit of the kind just eaten, which the jelly wanted a moment ago. Comparing addresses
  // keeps the search from returning the first fruit itself.
  const auto twin =
      child.find<Fruit>([&](Fruit& f) { return f.kind() == first->kind() && &f != first.get(); });
  hand(first);
  hand(twin);
  hand(other);
  game.wait(1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(twin);
  EXPECT_EQ(played(game, fx::refuse), 0);
  EXPECT_TRUE(game.play());
}

// Dropped between two jellies, the fruit goes to the one that wishes for it, and is gone before the other's
// head shake ends.
TEST_F(JellyMeal, ARefusedFruitThatANeighbourEatsLeavesTheRefuserWishing) {
  std::vector<Ref<Eater>> jellies = child.all<Eater>();
  // Sorted from left to right, so that neighbours in the list are neighbours on the screen.
  std::ranges::sort(jellies, {}, [](const Ref<Eater>& jelly) { return jelly->position().x; });
  Ref<Eater> refuser, eater;
  Ref<Fruit> given;
  // Adding 1 on the left keeps the pair in range for an empty list too, where size() - 1 would
  // wrap around.
  for (std::size_t left = 0; left + 1 < jellies.size() && !given; ++left) {
    refuser = jellies[left], eater = jellies[left + 1];
    given = child.touchable<Fruit>(
        [&](Fruit& fruit) { return eater->wants(fruit.kind()) && !refuser->wants(fruit.kind()); });
  }
  ASSERT_TRUE(given);
  // At 0.45 of the way the fruit is nearer to the refuser: with jellies at x 200 and 400 it hangs
  // at 290, 90 from one and 110 from the other. The assertion below makes sure that this is within
  // the refuser's reach.
  const Vec2 nearTheRefuser = refuser->position() + (eater->position() - refuser->position()) * 0.45;
  ASSERT_LT(distance(nearTheRefuser, refuser->position()), Eater::kMouthReach);
  ASSERT_TRUE(child.press(given));
  game.move(0, nearTheRefuser);
  game.wait(0.1);
  // The refusal sounds while the finger is still down. Lifting it then gives the fruit to the
  // neighbour.
  EXPECT_EQ(played(game, fx::refuse), 1);
  game.up(0);
  game.wait(3);
  EXPECT_FALSE(given);
  EXPECT_NE(refuser->armature().move(), "gd_yt");
}

TEST_F(JellyMeal, AFullJellyNeitherTakesNorRefusesMore) {
  eatThreeMeals();
  // Makes sure that the next fruit arrives in the gap between the last meal and the burp.
  ASSERT_EQ(played(game, fx::burp), 0);
  const Ref<Fruit> more = child.touchable<Fruit>();
  hand(more);
  game.wait(0.5);
  EXPECT_TRUE(more);
  EXPECT_EQ(played(game, fx::refuse), 0);
  game.wait(3);
  EXPECT_EQ(played(game, fx::burp), 1);
}

TEST_F(JellyMeal, AFullJellyWalksClearOfAWideScreen) {
  eatThreeMeals();
  game.wait(10);
  EXPECT_EQ(played(game, fx::burp), 1);
  EXPECT_FALSE(jelly->worldBox().intersects(jelly->screen().rect()));
}

}  // namespace
}  // namespace nibbleton::jelly
