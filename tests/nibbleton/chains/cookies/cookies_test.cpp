/*
 * Plays the four cookie steps and checks interrupted moves, the order of spoken words and what
 * shows on a wide screen. Most tests let the simulated child play up to the moment of interest,
 * take over with a few exact touches and then count sounds or look at the nodes left. The tests of
 * the whole chain record every cookie with Sightings instead.
 */
#include "sounds/cookies.h"

#include "nibbleton/chains/cookies/cookiesjump/jump_layer.h"
#include "nibbleton/chains/cookies/cookiesjump/jumper.h"
#include "nibbleton/chains/cookies/cookiesjump/springboard.h"
#include "nibbleton/chains/cookies/cookiesopen/box.h"
#include "nibbleton/chains/cookies/cookiesopen/lodger.h"
#include "nibbleton/chains/cookies/cookiesrepair/cracks.h"
#include "nibbleton/chains/cookies/cookiesrepair/dipper.h"
#include "nibbleton/chains/cookies/cookiesrepair/puzzle.h"
#include "nibbleton/chains/cookies/cookiessandwich/sandwich.h"
#include "nibbleton/chains/cookies/cookiessandwich/tops.h"
#include "support/sightings.h"
#include "support/step_tests.h"

namespace nibbleton::cookies {
namespace {

STEP_TESTS(CookiesOpen, "cookiesopen")
STEP_TESTS(CookiesJump, "cookiesjump")
STEP_TESTS(CookiesRepair, "cookiesrepair")
STEP_TESTS(CookiesSandwich, "cookiessandwich")
CHAIN_TEST(Cookies, chains::Cookies)

int played(const drive::HeadlessGame& game, auto sound) { return game.events().count("sound", sound.id); }

TEST(CookiesOpen, ABoxOpenedDuringThePushStaysOpen) {
  drive::HeadlessGame game({.scene = "cookiesopen"});
  // The second push sound marks the moment at which the box is in motion, and the swipe has to
  // come right then.
  ASSERT_TRUE(game.waitUntil([&] { return played(game, fx::boxPushed) == 2; }));
  const auto box = game.child().find<Box>();
  game.child().swipe(box, {200, 0});
  game.wait(5);
  EXPECT_GT(box->worldBox().x, 960);
  // The box has closed once before the swipe. A second closing or a third push would mean that the
  // idle play went on after it was opened.
  EXPECT_EQ(played(game, fx::boxCloses), 1);
  EXPECT_EQ(played(game, fx::boxPushed), 2);
}

TEST(CookiesOpen, TapsAloneOpenItAndCookiesThatLandTogetherGreetOnce) {
  drive::HeadlessGame game({.scene = "cookiesopen"});
  drive::Player& child = game.child();
  game.wait(4);
  EXPECT_TRUE(child.find<GuideFinger>());
  // Three taps open the box without any swipe, and the guide finger must go with them.
  for (int taps = 0; taps < 3; ++taps) child.tap(child.touchable<Box>());
  EXPECT_FALSE(child.find<GuideFinger>());
  for (int taps = 0; taps < 4; ++taps) child.tap(child.touchable<Lodger>());
  ASSERT_TRUE(game.waitForScene("cookiesjump"));
  int greetings = 0;
  // Adds up all four slots, because the test is about how many greetings are heard and not about
  // which cookie speaks.
  for (int slot = 1; slot <= 4; ++slot) greetings += played(game, fx::greeting[slot]);
  EXPECT_EQ(greetings, 2);  // One as the box opened, one on landing.
}

TEST(CookiesJump, TheBoardLaunchesTooAndEachLandingHasItsOwnWord) {
  drive::HeadlessGame game({.scene = "cookiesjump"});
  // One reference serves all four jumps, so the board has to remain the same node for the whole
  // step.
  Sprite& board = game.child().find<Springboard>()->board();
  for (int jumps = 0; jumps < 4; ++jumps) {
    // The board takes touches again only when it is ready for the next jump, and by then it must
    // be level to within 0.2 degrees.
    ASSERT_TRUE(game.waitUntil([&] { return board.isTouchBound(); }));
    EXPECT_NEAR(board.rotation(), 0, 0.2);
    game.child().tap(board);
  }
  ASSERT_TRUE(game.waitForScene("cookiesrepair"));
  // The first word of each pair is heard exactly once and before the second.
  for (const auto& [first, second] :
       {std::pair{voice::smallMiss, voice::keepTrying}, {voice::nicelyDone, voice::perfectShow}}) {
    EXPECT_EQ(played(game, first), 1);
    EXPECT_LT(game.events().timeOf("sound", first.id), game.events().timeOf("sound", second.id));
  }
}

TEST(CookiesJump, TheNextCookieTakesTheTapEvenIfTheLastHasNotLeft) {
  drive::HeadlessGame game({.scene = "cookiesjump"});
  drive::Player& child = game.child();
  ASSERT_TRUE(game.playUntil([&] { return child.all<Jumper>().size() == 2; }));
  const auto cookies = child.all<Jumper>();
  // Freezes the first cookie so that it can't walk off. The second must become the touchable one
  // by its own timing, without waiting for the other to leave.
  cookies[0]->stopAllActions();
  cookies[0]->armature().stop();
  game.wait(2.7);
  EXPECT_EQ(child.touchable<Jumper>(), cookies[1]);
}

TEST(CookiesChain, CookiesComeFromOutOfSightOnAWideScreen) {
  for (const char* scene : {"cookiesjump", "cookiesrepair"}) {
    drive::HeadlessGame game({.scene = scene, .size = {1260, 540}});
    support::Sightings cookies(support::Sightings::every<CookiesBase>());
    // A single look before any time has passed catches the place where the first cookie was put.
    cookies.look(game);
    ASSERT_GT(cookies.size(), 0u) << scene;
    EXPECT_FALSE(cookies.appeared(cookies[0])) << scene;
  }
}

/// Plays a step at 21:9 and names the cookies that stand still in view as it ends. By then every cookie that
/// is done has walked off, so those in view must still be on their way.
std::vector<std::string> restingInView(const std::string& scene) {
  drive::HeadlessGame game({.scene = scene, .size = {1260, 540}});
  support::Sightings cookies(support::Sightings::every<CookiesBase>());
  {
    // The inner block ends the watch before the sightings are read. An expectation is used since
    // the function returns a list and can't hold an ASSERT.
    const support::Watch watch(game, {&cookies});
    EXPECT_TRUE(game.play()) << scene;
  }
  std::vector<std::string> resting;
  for (const support::Sighting& cookie : cookies.seen()) {
    // In view is not enough, as a cookie walking out may still be seen. Only one that has stood
    // for 0.3 s is reported, with its place.
    if (cookies.inSight(cookie.last()) && cookie.stillFor(0.3))
      resting.push_back(fmt::format("at {} {}", cookie.last().x, cookie.last().y));
  }
  return resting;
}

TEST(CookiesChain, NoneStopsInViewOnAWideScreen) {
  for (const char* scene : {"cookiesopen", "cookiesjump", "cookiesrepair", "cookiessandwich"})
    EXPECT_THAT(restingInView(scene), testing::IsEmpty()) << scene;
}

TEST(CookiesRepair, APieceIsJudgedByTheNearestOpenGapAndCracksFollowThePiecesPlaced) {
  drive::HeadlessGame game({.scene = "cookiesrepair"});
  drive::Player& child = game.child();
  game.wait(4.5);
  const auto pieces = child.find<Puzzle>()->missing();
  // Carries a piece, numbered from 1, and returns the crack segments now present as digits, so
  // "123" means that cracks 1, 2 and 3 are there.
  const auto put = [&](int piece, const drive::Spot& where) {
    child.carry(pieces[piece - 1].loose, where);
    game.wait(0.5);
    std::string cracks;
    for (const char segment : std::string("12345")) {
      if (child.named(std::string("crack") + segment)) cracks += segment;
    }
    return cracks;
  };
  const Vec2 home = pieces[0].loose->position();
  EXPECT_EQ(put(1, pieces[2].outline), "");
  // The right gap, but 105 below it is too far, so the piece goes back to exactly where it began.
  EXPECT_EQ(put(1, pieces[0].outline->position() - Vec2{0, 105}), "");
  EXPECT_EQ(pieces[0].loose->position(), home);

  // A little past halfway, so this is nearer to gap 2 than to gap 1. Piece 2 fills its gap first,
  // which leaves gap 1 as the nearest open one, and piece 1 is accepted there.
  const Vec2 nearerTheMiddle = lerp(pieces[0].outline->position(), pieces[1].outline->position(), 0.55);
  EXPECT_EQ(put(2, pieces[1].outline), "3");
  EXPECT_EQ(put(1, nearerTheMiddle), "123");
  EXPECT_EQ(put(3, pieces[2].outline), "12345");
}

TEST(CookiesRepair, HoneySoundsOnlyOnTheCracksAndTheZoomIsUndoneForTheNextCookie) {
  drive::HeadlessGame game({.scene = "cookiesrepair"});
  drive::Player& child = game.child();
  // Taken before any zoom, to be compared with the holder when the second cookie is there.
  const Rect unzoomed = child.named("holder")->worldBox();
  ASSERT_TRUE(game.playUntil([&] { return bool(child.touchable<Dipper>()); }));
  EXPECT_GE(child.find<Cracks>()->dryPoints().size(), 20u);
  // Moves the dipper away from the cracks: a drag alone must not start the honey loop.
  child.swipe(child.touchable<Dipper>(), {0, -150});
  EXPECT_FALSE(game.events().has("loop", fx::honey.id));

  ASSERT_TRUE(game.playUntil([&] { return child.all<CookiesBase>().size() == 2; }));
  EXPECT_TRUE(game.events().has("stop", fx::honey.id));
  EXPECT_FALSE(child.find<Cracks>());
  EXPECT_NEAR(child.named("holder")->worldBox().x, unzoomed.x, 0.01);
  EXPECT_NEAR(child.named("holder")->worldBox().top(), unzoomed.top(), 0.01);
}

TEST(CookiesSandwich, OnlyItsOwnTopClosesACookieAndASpareInTheOtherHandLeavesToo) {
  drive::HeadlessGame game({.scene = "cookiessandwich"});
  drive::Player& child = game.child();
  ASSERT_TRUE(game.playUntil([&] { return bool(child.find<Tops>()); }));
  game.wait(2.5);
  const auto tops = child.find<Tops>();
  const auto pair = tops->open();
  // The top of the second cookie is tried on the first, and both have to stay open.
  child.carry(tops->top(pair[1]->no()), pair[0]);
  game.wait(0.5);
  EXPECT_EQ(tops->open().size(), 2u);
  // The right top closes its cookie even when it is let go 120 above it.
  child.carry(tops->top(pair[0]->no()), pair[0]->position() + Vec2{0, 120});
  EXPECT_EQ(tops->open().size(), 1u);

  // Picks 3 when the closed cookie was number 1, and otherwise 1, so it is never the top that has
  // just been used.
  const Ref<Sprite> spare = tops->top(pair[0]->no() == 1 ? 3 : 1);
  // Finger 1 holds the spare and isn't lifted before the checks, so the spare has to leave even
  // from under a touch.
  game.down(1, spare->position());
  child.carry(tops->top(pair[1]->no()), pair[1]);
  game.wait(1.5);
  EXPECT_FALSE(spare);
  for (const auto& cookie : pair)
    EXPECT_TRUE(cookie->bone(cookie->prefixed(rig::bgn_guge::bones::jx)).isVisible());
}

}  // namespace
}  // namespace nibbleton::cookies
