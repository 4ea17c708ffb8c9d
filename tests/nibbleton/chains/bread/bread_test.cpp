/*
 * Plays the four bread steps without a screen and checks where timing, touch order or screen width
 * matter. Each test makes its own HeadlessGame at a named scene, so nothing carries over from one
 * test to the next. The game is driven by raw touches, by the simulated child or by playing on,
 * and the checks then read live nodes and the event log. A Ref turns false once its node is gone,
 * and several tests use that as their signal.
 */
#include <set>

#include "nibbleton/chains/bread/breadbake/rider.h"
#include "nibbleton/chains/bread/breadbake/toast.h"
#include "nibbleton/chains/bread/breadbutter/animal.h"
#include "nibbleton/chains/bread/breadbutter/butter_layer.h"
#include "nibbleton/chains/bread/breadbutter/cutter.h"
#include "nibbleton/chains/bread/breadbutter/outline.h"
#include "nibbleton/chains/bread/breadcut/cut_slice.h"
#include "nibbleton/chains/bread/breadopen/rope.h"
#include "support/sightings.h"
#include "support/step_tests.h"

namespace nibbleton::bread {
namespace {

using drive::HeadlessGame;

// 1260 by 540 is 21:9, wide enough to show what a narrower screen would hide at its sides.
constexpr Size kWide{1260, 540};

STEP_TESTS(BreadOpen, "breadopen")
STEP_TESTS(BreadCut, "breadcut")
STEP_TESTS(BreadBake, "breadbake")
STEP_TESTS(BreadButter, "breadbutter")
CHAIN_TEST(Bread, chains::Bread)

template <class T>
Ref<T> waitFor(HeadlessGame& game) {
  // The result of the wait is dropped, so if no T comes in time the Ref returned below is empty.
  game.waitUntil([&] { return bool(game.child().find<T>()); });
  return game.child().find<T>();
}

// A pixel's rim is not a sighting.
constexpr Rect kInSight{1, 1, kWide.width - 2, kWide.height - 2};

// Three pulls count here against a num of 4. No fourth is made, yet the rope's loose start still
// drops 275 and the scene moves on.
TEST(BreadOpen, APullMustRiseMoreThanFiftyAndTheLastStitchFallsByItself) {
  HeadlessGame game({.scene = "breadopen"});
  const auto rope = waitFor<Rope>(game);
  const auto pull = [&](double rise) {
    game.down(0, {720, 150});
    game.move(0, {700, 150 + rise});
    game.up(0);
    game.wait(0.7);
  };
  // Exactly 50 is the edge: num stays 4 here and goes to 3 at 51, so the rise has to be strictly
  // more than 50.
  pull(50);
  EXPECT_EQ(rope->num(), 4);
  pull(51);
  EXPECT_EQ(rope->num(), 3);
  EXPECT_LT(distance(rope->control().position(), {725, 105}), 1e-6);
  // y grows upwards, so this pull ends with the finger at y 70, below where it began.
  pull(-80);
  EXPECT_EQ(rope->control().position(), (Vec2{710, 75}));
  pull(51);
  pull(51);
  // Read straight after the last counted pull, because the fall is measured from here without
  // another touch.
  const double top = rope->looseStart().y;
  game.wait(0.5);
  EXPECT_NEAR(top - rope->looseStart().y, 275, 1);
  EXPECT_TRUE(game.waitForScene("breadcut"));
}

TEST(BreadCut, FiveCutsFreeSixSlicesAndTheLastTwoWave) {
  HeadlessGame game({.scene = "breadcut"});
  // This condition must not come true. Were two cut lines ever up at once, play would stop inside
  // breadcut and the scene check below would fail.
  game.playUntil([&] { return game.child().all<CutLine>().size() > 1; });
  EXPECT_EQ(game.scene(), "breadbake");
  EXPECT_EQ(game.events().count("sound", fx::hopAside.id), 5);
  EXPECT_EQ(game.events().count("sound", fx::greet.id), 2);
  for (const Effect laugh : fx::laugh.rows()) EXPECT_GE(game.events().count("sound", laugh.id), 2);
}

TEST(BreadCut, EveryWalkCutsItsVoiceOffAfterOnePointFourSeconds) {
  HeadlessGame game({.scene = "breadopen"});
  // Laughs of 2.5 s, each a silent frame of 0.5 s at 128 kbit/s five times over, so that the cut is seen.
  const drive::ScratchFolder longer;
  for (const Effect laugh : fx::laugh.rows()) {
    std::string frames;
    // Four header bytes and 7996 zeros make 8000 bytes, which at 16000 bytes a second last 0.5 s.
    // Five of them give the 2.5 s, well beyond the cut at 1.4 s.
    for (int i = 0; i < 5; ++i) frames += "\xff\xfb\x90\xc4" + std::string(7996, 0);
    ASSERT_TRUE(engine::writeFile(longer.path() / zq::soundPath(laugh.id), frames));
  }
  auto paths = game.engine().files().searchPaths();
  // The folder goes in front so that the long laughs are found before the game's own files of the
  // same path.
  paths.insert(paths.begin(), longer.path());
  game.engine().files().setSearchPaths(paths);

  // Two scenes are played, breadopen and then breadcut, so that the loaf's walk in is reached the
  // way a player reaches it.
  ASSERT_TRUE(game.play(2));
  // The loaf's walk in and the first five slices' walks away; the scene leaves before the sixth's voice is
  // cut.
  const drive::Events inCut = game.events().since(game.events().timeOf("scene", "breadcut"));
  // Pools the delays between start and stop over all the laughs, since the check is on the walks
  // and not on which laugh each one drew.
  std::vector<Seconds> cut;
  for (const Effect laugh : fx::laugh.rows())
    std::ranges::copy(inCut.stoppedAfter(laugh.id), std::back_inserter(cut));
  EXPECT_THAT(cut, testing::Each(testing::DoubleNear(1.4, 1e-6)));
  EXPECT_EQ(cut.size(), 6u);
  const auto firstStop = std::ranges::find_if(inCut.all(), [](const drive::Event& event) {
    return event.kind == "stop" && std::ranges::count(fx::laugh.rows(), event.value, &Effect::id) > 0;
  });
  // The test has to end here if no laugh was stopped, because the next line reads through the
  // iterator.
  ASSERT_NE(firstStop, inCut.all().end());
  // inCut begins with the entry into breadcut, so a first stop 1.4 s after its first event means
  // that the laugh began with the scene itself.
  EXPECT_NEAR(firstStop->time - inCut.all().front().time, 1.4, 1e-6) << "the walk in";
}

TEST(BreadBake, TheFirstFourSlicesGoDownFourWaysAndAllEndInTheToaster) {
  HeadlessGame game({.scene = "breadbake", .size = kWide});
  // A set drops repeats, so it reaches a size of 4 only if each of the four riders has a different
  // path.
  std::set<Rider::Path> paths;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(game.waitUntil([&] { return bool(game.child().touchable<Rider>()); }));
    const auto rider = game.child().touchable<Rider>();
    paths.insert(rider->path());
    game.child().tap(rider);
    Vec2 last;
    // While the rider lives, the comma stores its position and yields false. Once it is gone the
    // lambda yields true, and last keeps the final place seen.
    ASSERT_TRUE(game.waitUntil([&] { return rider ? (last = rider->position(), false) : true; }));
    EXPECT_NEAR(last.x, 150 + 115, 3);
    EXPECT_LT(last.y, 0);
  }
  EXPECT_EQ(paths.size(), 4u);
  EXPECT_EQ(game.events().count("sound", voice::intoToaster.id), 1);
}

// The tapping below has no pause and ends when the scene changes. The limit of 100 s of game time
// turns a step that gets stuck into a failed check instead of an endless loop.
TEST(BreadBake, HammeringTheButtonThrowsEachSliceOnce) {
  HeadlessGame game({.scene = "breadbake"});
  ASSERT_TRUE(game.playUntil([&] { return bool(game.child().find<Toast>()); }));
  // Lets go of whatever the child was doing, so that the presses counted below come from the
  // hammering.
  game.child().release();
  while (game.scene() == "breadbake" && game.now() < 100) game.tap({634, 162});
  const auto presses = game.events().times("sound", fx::press.id);
  // Five slices, five presses, however many taps were made. The test must stop on fewer, as the
  // next line reads the first two.
  ASSERT_EQ(presses.size(), 5u);
  EXPECT_GE(presses[1] - presses[0], 0.2 - 1e-6);
  EXPECT_EQ(game.events().count("sound", voice::slicesFly.id), 1);
  EXPECT_EQ(game.scene(), "breadbutter");
}

TEST(BreadBake, OnAWideScreenSlicesComeAndGoUnseen) {
  HeadlessGame game({.scene = "breadcut", .size = kWide});
  using support::Sightings;
  Sightings cut(Sightings::every<CutSlice>(), kInSight), riders(Sightings::every<Rider>(), kInSight),
      toasts(Sightings::every<Toast>(), kInSight);
  // The watch takes pointers to the three records, so they are declared before it and outlive it.
  // It has to exist before play starts, or the first sightings would be missed.
  const support::Watch watch(game, {&cut, &riders, &toasts}, 2);
  ASSERT_TRUE(game.play(2));
  // These counts must end the test when they are wrong, because first(5) and first(4) below need
  // at least that many entries.
  ASSERT_EQ(cut.size(), 6u);
  ASSERT_EQ(riders.size(), 5u);
  ASSERT_EQ(toasts.size(), 5u);
  // The last of each is still walking when the fade ends its scene.
  for (const auto& slice : std::span(cut.seen()).first(5))
    EXPECT_FALSE(cut.inSight(slice.last())) << "a slice left at " << slice.last().x;
  for (const auto& toast : std::span(toasts.seen()).first(4))
    EXPECT_FALSE(toasts.inSight(toast.last())) << "a toast left at " << toast.last().x;
  // Every rider must first be seen at x 1259 or beyond, which is the right edge less the one pixel
  // of rim.
  for (const auto& rider : riders.seen()) EXPECT_GE(rider.first().x, kWide.width - 1);
}

TEST(BreadMoveClass, CountsOnlyForwardDragsAndHelpsRoundCorners) {
  // The track climbs to a corner at (100, 50), goes straight up to (100, 150) and then turns left.
  // It counts as complete at that second corner: the last drag leaves the position at (100, 150),
  // not at the end point (0, 150).
  MoveClass track({{0, 0}, {100, 50}, {100, 150}, {0, 150}});
  // Each row is a drag and the position expected after it, carried on from the row before. On the
  // slope the x part counts: (20, -90) leads to (20, 10) although it points down. A drag of (0,
  // 30) does nothing at (20, 10), but near the corner it helps on from (80, 40) to (85, 42.5).
  // Drags that are too long stop at the corner, as (500, 0) does at (100, 50).
  const std::pair<Vec2, Vec2> steps[]{{{-10, 0}, {0, 0}},    {{20, -90}, {20, 10}},  {{0, 30}, {20, 10}},
                                      {{60, 0}, {80, 40}},   {{0, -30}, {80, 40}},   {{0, 30}, {85, 42.5}},
                                      {{500, 0}, {100, 50}}, {{0, 500}, {100, 150}}, {{-50, 0}, {100, 150}}};
  for (const auto& [drag, position] : steps) {
    track.judgeDrawMove(drag);
    EXPECT_LT(distance(track.position(), position), 1e-9) << drag.x << ", " << drag.y;
  }
  EXPECT_TRUE(track.isComplete());
}

TEST(BreadButter, ARoughCircleEitherWayCutsEveryFace) {
  // The sign is the direction of turning. 1.4 turns overlap the start, so a circle that begins
  // anywhere on the face still goes all the way round.
  for (const double turns : {1.4, -1.4}) {
    HeadlessGame game({.scene = "breadbutter"});
    for (int face = 0; face < BreadBase::kKinds; ++face) {
      ASSERT_TRUE(game.playUntil([&] { return bool(game.child().find<Cutter>()); }));
      // The child may have begun to cut by itself, so its touch is lifted before the test draws
      // its own circle.
      game.child().release();
      const auto cutter = game.child().find<Cutter>();
      game.child().circle(cutter, {463, 220}, turns, 2);
      // The cutter's node is gone once the face is cut, so an empty Ref is the sign of success.
      ASSERT_FALSE(cutter) << "face " << game.child().find<Animal>()->id() << ", turns " << turns;
    }
  }
}

TEST(BreadButter, OutlineCanvasAndFaceBoneCoincide) {
  HeadlessGame game({.scene = "breadbutter", .size = kWide});
  for (int face = 0; face < BreadBase::kKinds; ++face) {
    ASSERT_TRUE(game.playUntil([&] { return bool(game.child().find<Canvas>()); }));
    game.wait(0.3);
    const auto canvas = game.child().find<Canvas>();
    const auto animal = game.child().find<Animal>();
    const Rect skin = animal->bone(fmt::format("ts{}_dwl", animal->id())).worldBox();
    EXPECT_LT(distance(skin.centre(), canvas->worldBox().centre()), 0.5);
    const auto path = outline(animal->id(), Turn::clockwise, animal->screen());
    // The direction at a point is taken from its two neighbours, so both ends are left out.
    // Writing i + 1 < size also keeps an empty path from wrapping round below zero.
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
      // Going clockwise with y upwards, the face lies to the right of the way. Along the top the
      // way is (1, 0), and inward becomes (0, -7), down into the face.
      const Vec2 way = (path[i + 1] - path[i - 1]).normalized(), inward = Vec2{way.y, -way.x} * 7;
      // Opaque 7 inside and clear 7 outside means that the outline follows the painted edge to
      // within 7 either way.
      EXPECT_TRUE(canvas->base().isTouchOpaque(path[i] + inward)) << animal->id() << " at " << i;
      EXPECT_FALSE(canvas->base().isTouchOpaque(path[i] - inward)) << animal->id() << " at " << i;
    }
    // Plays on until this canvas is gone, or the next round would find the same face again.
    ASSERT_TRUE(game.playUntil([&] { return !canvas; }));
  }
}

TEST(BreadButter, AStrokeRightAfterTheSaveDoesNotFinishTheFaceAgain) {
  HeadlessGame game({.scene = "breadbutter"});
  ASSERT_TRUE(game.playUntil([&] { return game.events().has("saved"); }));
  // Marks the moment of the save, so that the pen sounds of the painting before it do not count.
  const Seconds saved = game.now();
  const auto layer = game.child().find<ButterLayer>();
  EXPECT_FALSE(layer->canTouch());
  game.child().tap(layer->ui()->pens().back());
  EXPECT_FALSE(game.events().since(saved).has("sound", fx::drag.id));
  game.tap({463, 220});
  game.wait(3);
  // A second finish would show as a second save or as another animal beside the first.
  EXPECT_EQ(game.events().count("saved"), 1);
  EXPECT_EQ(game.child().all<Animal>().size(), 1u);
}

TEST(BreadButter, ACheerThatCutsTheFirstShortStillLeadsOn) {
  HeadlessGame game({.scene = "breadbutter"});
  const auto animal = waitFor<Animal>(game);
  game.wait(2);
  bool cheered = false;
  animal->rejoice();
  game.wait(0.3);
  // The callback is handed over when the cheer is already 0.3 s old, and it must still be run
  // within 1.2 s.
  animal->changeFinishPart([&] { cheered = true; });
  EXPECT_TRUE(game.waitUntil([&] { return cheered; }, 1.2));
}

TEST(BreadButter, OnAWideScreenAnimalsComeAndGoUnseenAndReachTheFinalePainted) {
  HeadlessGame game({.scene = "breadbutter", .size = kWide});
  support::Sightings animals(support::Sightings::every<Animal>());
  const support::Watch watch(game, {&animals});
  ASSERT_TRUE(game.play());
  ASSERT_GT(animals.size(), 0u);
  // The first animal starts wholly beyond the left edge and is last seen beyond the right one, so
  // neither its coming nor its going happens in view.
  EXPECT_LT(animals[0].first().right(), 0);
  EXPECT_GT(animals[0].last().x, kWide.width);
  for (const char* file : {"bread1.png", "bread2.png", "bread3.png"})
    EXPECT_EQ(game.events().count("saved", file), 1);
}

}  // namespace
}  // namespace nibbleton::bread
