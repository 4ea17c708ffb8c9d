/*
 * Plays the four cake steps through fixtures that share one base, which owns the game, waits for
 * the scene and checks for logged errors at the end. Each step's fixture only chooses the scene
 * and the screen size. Tests play on to the node they need, act on it by touch, and then compare
 * bones, sightings and counts of sounds, flags and saves.
 */
#include "sounds/cake.h"
#include "engine/input/touch_dispatcher.h"
#include "names/cake.h"
#include "nibbleton/chains/cake/cakediy/cherry_plate.h"
#include "nibbleton/chains/cake/cakediy/diy_layer.h"
#include "nibbleton/chains/cake/cakefind/fruit.h"
#include "nibbleton/chains/cake/cakefind/hidden_candle.h"
#include "nibbleton/chains/cake/cakefind/marshmallow.h"
#include "nibbleton/chains/cake/cakelighting/birthday_cake.h"
#include "nibbleton/chains/cake/cakelighting/cloud.h"
#include "nibbleton/chains/cake/cakelighting/hand.h"
#include "nibbleton/chains/cake/cakelighting/music_box.h"
#include "nibbleton/chains/cake/cakeopen/gift_box.h"
#include "nibbleton/chains/cake/cakeopen/lid.h"
#include "support/sightings.h"
#include "support/step_tests.h"

namespace nibbleton::cake {

using namespace rig::dangao_guge;
namespace {

STEP_TESTS(CakeOpen, "cakeopen")
STEP_TESTS(CakeDiy, "cakediy")
STEP_TESTS(CakeFind, "cakefind")
STEP_TESTS(CakeLighting, "cakelighting")
CHAIN_TEST(Cake, chains::Cake)

class CakeStep : public testing::Test {
 protected:
  explicit CakeStep(const drive::Setup& setup) : game(setup) { game.waitForScene(setup.scene); }
  // GoogleTest also runs this after a failed ASSERT, so every test built on this fixture has its
  // error log checked.
  void TearDown() override { EXPECT_EQ(game.errors(), std::vector<std::string>{}); }

  int played(Effect effect) const { return game.events().count("sound", effect.id); }
  /// Plays on until there is a T.
  template <class T>
  Ref<T> playTo() {
    // An ASSERT can't be used here, since it returns without a value. When no T comes, the failure
    // is noted and the caller gets an empty Ref.
    EXPECT_TRUE(game.playUntil([this] { return bool(child.find<T>()); }));
    return child.find<T>();
  }

  drive::HeadlessGame game;
  // Bound to the game's own player, so game has to be declared first: members are initialised in
  // the order of their declaration.
  drive::Player& child = game.child();
};

struct CakeBox : CakeStep {
  CakeBox() : CakeStep({.scene = "cakeopen"}) {}
};

TEST_F(CakeBox, AShortPullStretchesTheBoxAndSpringsBack) {
  // The guide finger appears when the box is left alone for this long. The short pull then has to
  // send it away for the whole 5 s that follow.
  game.wait(3.5);
  EXPECT_TRUE(child.find<GuideFinger>());
  const auto box = child.find<GiftBox>();
  game.down(0, {480, 240});
  game.move(0, {480, 264});
  // 24 of rise stretches the box by a fifth without freeing the lid.
  EXPECT_DOUBLE_EQ(box->scale().y, 1.2);
  game.up(0);
  game.wait(5);
  EXPECT_EQ(box->scale(), (Vec2{1, 1}));
  EXPECT_TRUE(child.find<Lid>()->isOnBox());
  EXPECT_FALSE(child.find<GuideFinger>());
}

TEST_F(CakeBox, ALidPulledOffBeforeTheBoxHasSettledLeavesNoFinger) {
  game.wait(0.25);
  child.swipe(child.find<Lid>(), {0, 80}, 0.1);
  // Makes sure that the lid really came off early. A later pull would pass the checks below
  // without testing the case.
  ASSERT_LT(game.events().timeOf("sound", fx::lidOff.id), 0.8);
  game.wait(5);
  EXPECT_FALSE(child.find<GuideFinger>());
  EXPECT_EQ(child.find<GiftBox>()->scale(), (Vec2{1, 1}));
}

struct CakeCream : CakeStep {
  CakeCream() : CakeStep({.scene = "cakediy", .size = {1260, 540}}) {}
};

TEST_F(CakeCream, EachPaintingComesBackWhereItWasPainted) {
  for (const CakeBase::Cream& cream : {CakeBase::kTopCream, CakeBase::kBottomCream}) {
    const Ref<Canvas> canvas = playTo<Canvas>();
    // Kept by value, because the canvas is gone by the time the picture on the cake is compared
    // with it.
    const Rect painted = canvas->worldBox();
    ASSERT_TRUE(game.playUntil([&] { return !canvas; }));
    EXPECT_TRUE(game.events().has("saved", cream.saveName));
    const Bone bone = child.find<CakeBase>()->bone(cream.bone);
    EXPECT_TRUE(bone.isVisible());
    EXPECT_LT(distance(bone.worldBox().centre(), painted.centre()), 0.5);
    EXPECT_NEAR(bone.worldBox().width, painted.width, 0.5);
  }
}

TEST_F(CakeCream, ACherryOnTwoSlotsTakesTheNearerAndOneOnNoneGoesHome) {
  playTo<CherryPlate>();
  game.wait(2);
  const auto cake = child.find<CakeBase>();
  const auto cherry = child.named("cakediyCherry_1");
  const Vec2 home = cherry->worldPosition();
  // No slot is within reach here, so the cherry has to return to the place noted above.
  child.carry(cherry, {900, 480});
  EXPECT_LT(distance(cherry->worldPosition(), home), 0.01);

  // At 0.6 of the way the cherry is 0.4 of the gap from the second slot and 0.6 from the first.
  // The second has to win although the first comes earlier.
  child.carry(cherry, lerp(cake->bone(bones::dg_ytao1).worldPosition(),
                           cake->bone(bones::dg_ytao2).worldPosition(), 0.6));
  game.wait(0.5);
  EXPECT_FALSE(cake->bone(bones::dg_ytao1).isVisible());
  EXPECT_TRUE(cake->bone(bones::dg_ytao2).isVisible());
}

TEST_F(CakeCream, OnAWideScreenTheCakeWalksInUnseen) {
  support::Sightings cakes(support::Sightings::every<CakeBase>());
  const support::Watch watch(game, {&cakes});
  ASSERT_TRUE(game.play());
  ASSERT_GT(cakes.size(), 0u);
  // The cake first shows with its right side at x 1 or less, so it starts out beyond the left
  // edge.
  EXPECT_LE(cakes[0].first().right(), 1);
}

struct CakeHunt : CakeStep {
  CakeHunt() : CakeStep({.scene = "cakefind", .size = {1260, 540}}) {}
};

TEST_F(CakeHunt, WhatATapHasFoundIsNotFoundAgainByItsFruit) {
  game.wait(1.6);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(child.tap(child.touchable<HiddenCandle>()));
    ASSERT_TRUE(child.tap(child.touchable<Marshmallow>()));
  }
  game.wait(4);
  ASSERT_EQ(played(fx::candleFlies), 2);
  // Both marshmallows have to be gone before the fruits are squeezed, so that a fruit bringing one
  // up again would be noticed.
  ASSERT_FALSE(child.find<Marshmallow>());
  for (const auto& fruit : child.all<Fruit>()) {
    // The fourth tap is one more than a fruit needs, and it must not sound the last squeeze again:
    // the count stays at 8.
    for (int taps = 0; taps < 4; ++taps) child.tap(fruit);
  }
  EXPECT_EQ(played(fx::squeeze[4]), 8);
  // Two candles were found by tapping, so the fruits may add only the other three. Counting a
  // found one twice would give more than 5.
  EXPECT_EQ(played(fx::candleFlies), 5);
  EXPECT_EQ(game.events().count("sound", voice::marshmallow.id), 1);
  EXPECT_TRUE(game.waitForScene("cakelighting"));
}

// Taps land by opaque pixel, so a fruit that went see-through in its middle would stop a child who keeps
// tapping there.
TEST_F(CakeHunt, EveryFruitSqueezesToTheEndUnderAFingerThatStaysOnItsMiddle) {
  game.wait(1.6);
  for (const auto& fruit : child.all<Fruit>()) {
    // The middle is taken once, before the first squeeze, because the finger is meant to stay put
    // while the fruit changes.
    const Vec2 middle = fruit->worldBox().centre();
    for (int taps = 0; taps < 3; ++taps) game.tap(middle);
  }
  EXPECT_EQ(played(fx::squeeze[4]), 8);
}

TEST_F(CakeHunt, MarshmallowsRunRightOffAWideScreen) {
  game.wait(1.6);
  support::Sightings marshmallows(support::Sightings::every<Marshmallow>());
  const support::Watch watch(game, {&marshmallows});
  for (const auto& marshmallow : child.all<Marshmallow>()) {
    child.tap(marshmallow);
    // Waits for each one to go before tapping the next, so that every marshmallow makes its whole
    // run under the watch.
    ASSERT_TRUE(game.waitUntil([&] { return !marshmallow; }));
  }
  ASSERT_GT(marshmallows.size(), 0u);
  for (const support::Sighting& marshmallow : marshmallows.seen()) {
    const Rect last = marshmallow.last();
    // Either side will do, with 10 of tolerance: the right edge below 10 or the left edge above
    // 1250.
    EXPECT_TRUE(marshmallow.gone && (last.right() < 10 || last.x > 1250)) << "gone at " << last.x;
  }
}

struct CakeCandles : CakeStep {
  CakeCandles() : CakeStep({.scene = "cakelighting"}) {}

  Ref<Cloud> waitingCloud() {
    Ref<Cloud> cloud = playTo<Cloud>();
    // Gives the cloud time to come in, so that blows start on a cloud at rest.
    game.wait(1);
    return cloud;
  }
  bool allOut() { return child.find<BirthdayCake>()->isAllCandleExtinguished(); }
};

TEST_F(CakeCandles, TouchesInMidPulseMakeNeitherCandleNorHandleGrow) {
  const auto touchWhilePulsing = [this](Node& node, double rest) {
    // Touches only when the pulse is at least 5 percent above rest, which is 1.365 for the candle
    // and 0.84 for the handle. Code that took the present scale for the resting one would leave
    // the node bigger.
    ASSERT_TRUE(game.waitUntil([&] { return node.scale().x > rest * 1.05; }));
    child.tap(node);
    game.wait(0.5);
    EXPECT_DOUBLE_EQ(node.scale().x, rest);
  };
  touchWhilePulsing(*playTo<Hand>()->candle(), 1.3);
  touchWhilePulsing(playTo<MusicBox>()->handle(), 0.8);
}

TEST_F(CakeCandles, CranksAddUpFromTheMomentTheBoxComesAndEndItOnce) {
  const Ref<MusicBox> box = playTo<MusicBox>();
  // Five sixths of the song have to be cranked: 50 s if it lasted 60 s.
  const Seconds needed = box->soundDuration(fx::birthdaySong) * 5 / 6;
  const auto crank = [&](Seconds time) {
    child.circle(box->handle(), box->handle().worldPosition(), 1, time);
  };
  game.wait(0.2);
  crank(0.2);  // Before the candles smoke.
  EXPECT_EQ(played(fx::birthdaySong), 1);
  // The song must fall silent while nobody cranks, and these 20 s must not count as cranking.
  game.wait(20);
  EXPECT_EQ(game.loopsSounding(), std::vector<std::string>{});
  // With the early 0.2 s this makes 0.3 s less than needed, so the flag has to stay down. The next
  // 0.5 s carry the sum 0.2 s past it.
  crank(needed - 0.5);
  EXPECT_FALSE(game.events().has("flag", "musicBoxFirstOut"));
  crank(0.5);
  EXPECT_TRUE(game.events().has("flag", "musicBoxFirstOut"));
  // Cranking on after the end must neither start the song again nor bring a second cloud.
  crank(0.3);
  game.wait(1);
  EXPECT_EQ(played(fx::birthdaySong), 1);
  EXPECT_EQ(child.all<Cloud>().size(), 1u);
}

TEST_F(CakeCandles, TheSongEndsWithTheScene) {
  const Ref<MusicBox> box = playTo<MusicBox>();
  // Leaves in the middle of the song, since only a song still sounding has to be stopped by the
  // scene.
  ASSERT_TRUE(game.playUntil([&] { return played(fx::birthdaySong) == 1; }));
  game.back();
  ASSERT_TRUE(game.waitForScene("select"));
  EXPECT_TRUE(game.events().has("stop", fx::birthdaySong.id));
}

TEST_F(CakeCandles, AHeldBlowPutsAllOut) {
  child.hold(waitingCloud(), 1.3);
  EXPECT_TRUE(allOut());
}

TEST_F(CakeCandles, AShortBlowNeedsASecondHoweverImpatientlyItIsTapped) {
  const Ref<Cloud> cloud = waitingCloud();
  child.hold(cloud, 1);
  game.wait(1.5);
  EXPECT_FALSE(allOut());
  // The taps end as soon as the cloud is gone, and 300 is only there to end the loop.
  for (int taps = 0; taps < 300 && cloud; ++taps) child.tap(cloud);
  EXPECT_TRUE(allOut());
  // One loop belongs to the hold and one to the second blow, so tapping during a blow doesn't
  // start another.
  EXPECT_EQ(game.events().count("loop", fx::blow.id), 2);
  EXPECT_EQ(game.loopsSounding(), std::vector<std::string>{});
}

TEST_F(CakeCandles, ATouchTheSystemCancelsEndsTheBlow) {
  const Ref<Cloud> cloud = waitingCloud();
  child.press(cloud);
  game.wait(0.5);
  // If no blow were sounding, the cancelled touch would prove nothing.
  ASSERT_THAT(game.loopsSounding(), testing::Contains(fx::blow.id));
  game.engine().touches().upAll();  // As when the game loses the screen.
  game.wait(3);
  EXPECT_EQ(game.loopsSounding(), std::vector<std::string>{});
  EXPECT_FALSE(allOut());
  // A full blow must still work, so the cancelled touch must not leave the cloud waiting for a
  // finger to lift.
  child.hold(cloud, 1.3);
  EXPECT_TRUE(allOut());
}

struct WideCandles : CakeStep {
  WideCandles() : CakeStep({.scene = "cakelighting", .size = {1260, 540}}) {}
};

TEST_F(WideCandles, TheCloudComesAndGoesUnseen) {
  support::Sightings clouds(support::Sightings::every<Cloud>());
  const support::Watch watch(game, {&clouds});
  ASSERT_TRUE(game.play());
  ASSERT_EQ(clouds.size(), 1u);
  // The cloud comes from the right and leaves by the same side, just out of view both times.
  EXPECT_GE(clouds[0].first().x, 1259);
  EXPECT_GE(clouds[0].last().x, 1259);
}

TEST_F(CakeCandles, TheFinaleShowsEachCandleWhereItWasPlanted) {
  // Notes which texture each candle bone shows, in a fixed order of bones. The cake is looked up
  // anew on each call, so the second list comes from the cake that the finale shows.
  const auto candlePictures = [this] {
    std::vector<const Texture*> pictures;
    for (const char* name : {"dg_dalazhu", "dg_lazhu1", "dg_lazhu2", "dg_lazhu3", "dg_lazhu4"}) {
      pictures.push_back(child.find<CakeBase>()->bone(name).picture());
    }
    return pictures;
  };
  playTo<MusicBox>();
  const auto planted = candlePictures();
  ASSERT_TRUE(game.play());
  EXPECT_EQ(candlePictures(), planted);
}

}  // namespace
}  // namespace nibbleton::cake
