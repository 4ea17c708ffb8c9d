/*
 * Runs the lollipop steps headlessly, singly and as a chain, and checks that hasty or crossed
 * touches do no harm. The scripted player carries a game to the interesting moment, and the tests
 * then read the event log and the data that the tie layer holds. The first wish has its own
 * fixture, whose tests end with the same check of one tie taken, none refused and a step that can
 * still be finished.
 */
#include <set>

#include "names/lollipop.h"
#include "nibbleton/chains/lollipop/lollipopcolor/sitter.h"
#include "nibbleton/chains/lollipop/lollipopcolor/spray_layer.h"
#include "nibbleton/chains/lollipop/lollipopopen/jar.h"
#include "nibbleton/chains/lollipop/lollipoptie/tie.h"
#include "nibbleton/chains/lollipop/lollipoptie/tie_layer.h"
#include "nibbleton/chains/lollipop/lollipoptie/wisher.h"
#include "sounds/lollipop.h"
#include "support/sightings.h"
#include "support/step_tests.h"

namespace nibbleton::lollipop {

using namespace rig::bbt_dh;
namespace {

STEP_TESTS(LollipopOpen, "lollipopopen")
STEP_TESTS(LollipopColor, "lollipopcolor")
STEP_TESTS(LollipopTie, "lollipoptie")
CHAIN_TEST(Lollipop, chains::Lollipop)

TEST(LollipopChain, CharactersComeAndGoOutOfSightOnAWideScreen) {
  for (const char* scene : {"lollipopopen", "lollipopcolor", "lollipoptie"})
    support::expectOutOfSightOnAWideScreen(scene);
}

TEST(LollipopOpen, DrummingOnTheJarReleasesSixWithOneCheerAndOneGreeting) {
  drive::HeadlessGame game({.scene = "lollipopopen"});
  game.wait(1.5);
  // Ten knocks are more than the six lollipops need, and the surplus must not add flights, cheers
  // or greetings.
  for (int knocks = 0; knocks < 10; ++knocks) game.tap({480, 200});
  ASSERT_TRUE(game.waitForScene("lollipopcolor"));
  // Sums over the variants, because the tests do not fix which of them sounds.
  const auto played = [&](Variants<Effect> variants) {
    int count = 0;
    for (const Effect& row : variants.rows()) count += game.events().count("sound", row.id);
    return count;
  };
  EXPECT_EQ(game.events().count("sound", fx::flyOut.id), 6);
  EXPECT_EQ(played(fx::cheer), 1);
  EXPECT_EQ(played(fx::laugh), 1);
  EXPECT_TRUE(game.events().has("flag", "lollipopFirstOpen"));
}

TEST(LollipopColor, TheCanvasLiesExactlyWhereThePaintedHeadComesBack) {
  drive::HeadlessGame game({.scene = "lollipopcolor"});
  ASSERT_TRUE(game.waitUntil([&] { return game.child().find<SprayLayer>()->canTouch(); }));
  for (const Ref<Sitter>& lollipop : game.child().all<Sitter>()) {
    // Both boxes are in world space, so they compare directly. An offset between them would make
    // the painted head jump when it comes back.
    const Rect head = lollipop->bone(bones::bbt_tou).worldBox(), canvas = lollipop->canvas().worldBox();
    EXPECT_LT(distance(head.origin(), canvas.origin()), 0.1);
    EXPECT_NEAR(head.width, canvas.width, 0.1);
  }
}

TEST(Lollipop, EachKeepsItsPaintingItsSprinklesAndItsOwnTie) {
  drive::HeadlessGame game({.scene = "lollipopcolor"});
  ASSERT_TRUE(game.play());
  for (int id = 1; id <= 6; ++id)
    EXPECT_EQ(game.events().count("saved", fmt::format("lollipop{}.png", id)), 1);

  ASSERT_TRUE(game.playUntil([&] { return game.events().count("sound", fx::tieOn.id) == 6; }));
  const LollipopData& data = game.child().find<TieLayer>()->data();
  // Differing from freshly made data shows that the sprinkles were recorded at all.
  EXPECT_NE(data.colorHeed, LollipopData().colorHeed);
  // Allows a single 0 in each row: 2, 0, 5 would pass and 0, 0, 5 would not.
  for (const auto& sprinkles : data.colorHeed) EXPECT_LE(std::ranges::count(sprinkles, 0), 1);
  // A set drops duplicates, so a size of six means that no two lollipops share a tie.
  EXPECT_EQ(std::set(data.tieId.begin(), data.tieId.end()).size(), 6u);
}

// The first lollipop of the tie step, once its wish bubble has begun to grow.
class FirstWish : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.waitUntil([&] { return bool(child.find<WishBubble>()); }));
  }

  Ref<Tie> tie(bool wanted) {
    return child.touchable<Tie>([&](Tie& tie) { return lollipop.wants(tie.id()) == wanted; });
  }
  // The right tie went on once, nothing was refused, and the step can still be finished.
  void expectOneTieTakenAndTheStepFinished() {
    EXPECT_EQ(game.events().count("sound", fx::tieOn.id), 1);
    EXPECT_FALSE(game.events().has("sound", fx::refuse.id));
    EXPECT_TRUE(game.play());
  }

  drive::HeadlessGame game{{.scene = "lollipoptie"}};
  drive::Player& child = game.child();
  // Bound before SetUp runs and not bound again, so it stays with the first lollipop when the
  // layer moves on. It needs child, which needs game, so the three must keep this order.
  Wisher& lollipop = child.find<TieLayer>()->current();
};

TEST_F(FirstWish, AWrongTieCannotSpoilOneTakenWhileTheBubbleStillGrows) {
  game.wait(0.35);
  // The right tie goes first, so the wrong one reaches a lollipop that has already been served and
  // must be ignored, not refused.
  for (const bool wanted : {true, false}) {
    ASSERT_TRUE(child.drag(tie(wanted), lollipop, 0.05));
    game.wait(0.6);
  }
  expectOneTieTakenAndTheStepFinished();
}

TEST_F(FirstWish, ATieHeldInAnotherFingerCannotSpoilOneAlreadyTaken) {
  game.wait(1);
  const Ref<Tie> wrong = tie(false), right = tie(true);
  // The wrong tie is picked up before the right one is delivered, so it is already in hand when
  // the wish is met. It arrives 0.1 seconds after the right one.
  game.down(1, wrong->worldPosition());
  game.down(0, right->worldPosition());
  game.move(0, lollipop.worldPosition());
  game.up(0);
  game.wait(0.1);
  game.move(1, lollipop.worldPosition());
  game.up(1);
  game.wait(0.6);
  expectOneTieTakenAndTheStepFinished();
}

}  // namespace
}  // namespace nibbleton::lollipop
