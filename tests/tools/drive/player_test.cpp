/*
 * Lets scripted and random players loose on the toy game without a window, and checks what they
 * can touch, finish and leave behind. A script counts as finished once the scene is no longer toy,
 * and finishes gives it ten seconds of game time to get there.
 */
#include <gmock/gmock.h>

#include "framework/app.h"
#include "support/toy_game.h"

namespace drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void playToy(Player& child) { child.carry(child.named("ball"), child.named("basket")); }

bool finishes(HeadlessGame& game, Player::Script script) {
  // The limit counts from the game's present time, so it holds for a game that has already run.
  const engine::Seconds end = game.now() + 10;
  game.child().run(script, [&] { return game.scene() != "toy" || game.now() > end; });
  return game.scene() != "toy";
}

TEST(Player, GetsRoundACoverAndSteersByTheNodeNotTheFinger) {
  HeadlessGame game(support::toySetup());
  EXPECT_TRUE(finishes(game, playToy));

  HeadlessGame other(support::toySetup());
  EXPECT_FALSE(
      finishes(other, [](Player& child) { child.drag(child.named("ball"), child.named("basket")); }));
}

TEST(Player, SeesWhatCannotBeTouched) {
  HeadlessGame game(support::toySetup());
  Player& child = game.child();
  const auto ball = child.named("ball");
  EXPECT_TRUE(child.takesTouch(*ball));
  EXPECT_FALSE(child.takesTouch(*child.named("basket")));
  EXPECT_FALSE(child.tap(child.named("nothing")));

  game.app().locks().touchLock = true;
  EXPECT_FALSE(child.takesTouch(*ball));
  // The lock has to come off again, or the checks below would fail for its sake and not for the
  // ball's place.
  game.app().locks().touchLock = false;
  // The ball is 90 wide about its position, so here its right edge is at -5, out of view; at -30
  // it is at 15, and that strip is enough.
  ball->setPosition({-50, 300});
  EXPECT_FALSE(child.takesTouch(*ball));
  ball->setPosition({-30, 300});
  EXPECT_TRUE(child.takesTouch(*ball));
  ball->setVisible(false);
  EXPECT_FALSE(child.takesTouch(*ball));
}

TEST(Player, AnEndlessOrFailingScriptIsStopped) {
  HeadlessGame game(support::toySetup());
  EXPECT_FALSE(finishes(game, [](Player& child) {
    while (child.tap({500, 100})) continue;
  }));
  EXPECT_FALSE(finishes(game, [](Player& child) { child.named("nothing")->setZ(1); }));
  // Exactly one error is expected, so stopping the endless script at its time limit does not count
  // as a failure.
  EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("the player of toy failed")));
}

TEST(Monkey, IsSeededMovesThingsSparesTheBackButtonAndLetsGo) {
  const auto ballAfterMonkey = [](std::uint64_t seed) {
    drive::Setup setup = support::toySetup();
    setup.seed = seed;
    HeadlessGame game(setup);
    // With the basket out of reach, no chance drop can score and end the scene before the two
    // minutes are up.
    game.child().named("basket").get()->setPosition({-500, -500});
    game.monkey(120);
    EXPECT_NEAR(game.now(), 120, 1e-6);
    game.tick();
    EXPECT_FALSE(game.child().named("ball")->isHeld());
    return game.child().named("ball")->position();
  };
  EXPECT_EQ(ballAfterMonkey(1), ballAfterMonkey(1));
  EXPECT_NE(ballAfterMonkey(1), ballAfterMonkey(2));
}

}  // namespace
}  // namespace drive
