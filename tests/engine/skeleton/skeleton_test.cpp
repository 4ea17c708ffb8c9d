/*
 * Plays a three-bone puppet, written to disk as a picture and a JSON rig, and checks its poses,
 * pixels, touches, events and cached armatures. The fixture's listener and the event callbacks
 * write to one story string, so the tests compare the order of starts, ends and events tick by
 * tick. Tests that provoke errors take them out of the list with std::exchange, since the
 * fixture's teardown demands an empty one. The last tests work on the skeleton cache directly,
 * comparing pointers to tell a kept armature from one read anew.
 */
#include "engine/skeleton/skeleton.h"

#include <gmock/gmock.h>

#include "engine/render/studio.h"
#include "engine/skeleton/skeleton_cache.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A red 20 px body at (30, 50) of a 100 px box, with a blue hand 50 px to its right on a green arm.
Armature puppet() {
  // Cuts a patch well inside one of the three colours, in fractions of the picture. Index 1 starts
  // at 0.43 and is 0.1 wide, which is pixels 26 to 32 of 60, within the green at 20 to 40.
  const auto stripe = [](int index) {
    return Armature::Picture{{-10, -10, 20, 20}, {index / 3.0 + 0.1, 0.2, 0.1, 0.6}};
  };
  // The tests lean on details here: "step" is listed before "set" though it comes later in the
  // move, the green skin alone has a look 2, which is red, and "reach" has no track for the body.
  return {.name = "puppet",
          .box = {-30, -50, 100, 100},
          .skins = {{"red", {{0, stripe(0)}}},
                    {"green", {{0, stripe(1)}, {2, stripe(0)}}},
                    {"blue", {{0, stripe(2)}}}},
          .bones = {{.name = "body", .skin = 0},
                    {.name = "arm", .parent = 0, .z = -1, .skin = 1, .tip = 2, .lead = {15, 0}},
                    {.name = "hand", .parent = 1, .offset = {50, 0}, .skin = 2}},
          .names = {{"body", {0}}, {"arm", {1}}, {"hand", {2}}},
          .moves = {{"rise", {.frames = 2, .tracks = {{0, Channel::y, {0, 10, 30}}}, .events = {{"up", 1}}}},
                    {"sway",
                     {.frames = 4,
                      .loops = true,
                      .tracks = {{0, Channel::x, {0, 5, 0, -5, 0}}},
                      .events = {{"step", 2}, {"set", 0}}}},
                    {"reach", {.frames = 24, .tracks = {{2, Channel::y, {35}}, {2, Channel::look, {2}}}}}}};
}

class SkeletonTest : public StudioTest {
 protected:
  // Both files must exist before the skeleton that names them is added. At (50, 50) the 100 px box
  // has its corner at the world's origin, so places in the box and in the world are the same
  // numbers.
  SkeletonTest() {
    paint("puppet.png", {60, 20}, [](Vec2 p) { return p.x < 20 ? kRed : (p.x < 40 ? kGreen : kBlue); });
    writeFile(fileOf("puppet.json"), puppet().toJson());
    figure = stage.add<Skeleton>("puppet").setPosition({50, 50});
    // The event's number picks its mark: "<" for a start, "!" for the end of a move that does not
    // loop, "@" for the end of each pass of one that does.
    figure->setListener(
        [this](MoveEvent event, const std::string& move) { story += move + "<!@"[int(event)]; });
  }

  Ref<Skeleton> figure;
};

TEST_F(SkeletonTest, MovesGlideBetweenFramesAndReportTheirEnds) {
  figure->play("rise");
  EXPECT_EQ(story, "");
  ticks(4);
  // Four ticks are 1.6 frames, so y is 0.6 of the way from 10 to 30, which is 22. The move's 2
  // frames are over at the fifth tick.
  expectNear(figure->bone("body").worldPosition(), {30, 50 + 22});
  EXPECT_EQ(story, "rise<");
  ticks(1);
  EXPECT_EQ(story, "rise<rise!");
  ticks(20);
  expectNear(figure->bone("body").worldPosition(), {30, 80});
  EXPECT_EQ(story, "rise<rise!");
}

TEST_F(SkeletonTest, OptionsOverrideTheLoopAndAnInterruptedMoveNeverEnds) {
  figure->play("rise");
  ticks(4);
  figure->play("sway", {.speed = 2});
  // At double speed the 4 frames take 5 ticks instead of 10, so two passes end here. The cut-off
  // "rise" gets no "!".
  ticks(10);
  figure->play("sway", {.loop = false});
  ticks(30);
  EXPECT_EQ(story, "rise<sway<sway@sway@sway<sway!");
}

TEST_F(SkeletonTest, ANewMoveEasesOutOfTheLastPose) {
  figure->play("rise");
  pass(1);
  // "reach" does not move the body, so it eases from 80 back to its rest at 50: halfway, 65, after
  // three ticks and there by the seventh.
  figure->play("reach");
  EXPECT_NEAR(figure->bone("body").worldPosition().y, 80, 1e-6);
  ticks(3);
  EXPECT_NEAR(figure->bone("body").worldPosition().y, 65, 1e-6);
  ticks(4);
  EXPECT_NEAR(figure->bone("body").worldPosition().y, 50, 1e-6);
}

TEST_F(SkeletonTest, LimbsFollowTheirTipsAndTouchesFollowThePose) {
  // Poses the figure at once, with no tick needed. The hand rises 35 to (80, 85), leaving its
  // resting place (80, 50) clear, and the arm slants to follow it.
  figure->showFrame("reach", 0);
  look();
  expectSeen({{{30, 50}, kRed}, {{80, 85}, kBlue}, {{63, 70}, kGreen}, {{80, 50}, kClear}});
  for (const Vec2 point : {Vec2{30, 50}, {80, 85}, {63, 70}}) EXPECT_TRUE(figure->isTouchOpaque(point));
  EXPECT_FALSE(figure->isTouchOpaque({80, 50}));

  // Mirroring the 100 px box takes the hand from x 80 to 20.
  figure->setMirrored(true);
  // This hides the body's own picture only; with the second argument true, the bones that hang
  // from it go as well.
  figure->bone("body").setVisible(false);
  EXPECT_TRUE(figure->isTouchOpaque({20, 85}));
  EXPECT_FALSE(figure->isTouchOpaque({80, 85}));
  figure->bone("body").setVisible(false, true);
  EXPECT_FALSE(figure->isTouchOpaque({20, 85}));
}

TEST_F(SkeletonTest, DressOutlastsMovesAndEmptiedCaches) {
  paintBox("wide.png", {80, 40}, kWhite);
  figure->bone("arm").setVisible(false);
  // The 80 x 40 picture shrinks to 20 x 10 with its proportions kept, so it covers y 45 to 55 and
  // leaves (30, 57) clear. White takes on the colour set here.
  figure->bone("body").setPicture("wide.png").setColor(kGreen);
  // "reach" asks for look 2, which this skin has as the red stripe. The blue skin has none, and so
  // stayed blue in the test above.
  figure->bone("hand").setSkin(SkinName{"green"});
  engine.skeletons().clear();
  engine.textures().clear();
  figure->play("reach");
  pass(2);
  look();
  // The picture fits the skin's box, and the move's look applies to the skin that the game chose.
  expectSeen({{{22, 50}, kGreen}, {{30, 57}, kClear}, {{80, 85}, kRed}});
}

TEST_F(SkeletonTest, MayBeRemovedInItsOwnEvent) {
  figure->setListener([this](MoveEvent, const std::string&) { figure.remove(); });
  // At this speed the start and the end fall in the same tick, so the listener removes the figure
  // while more is still due.
  figure->play("rise", {.speed = 100});
  ticks(2);
  EXPECT_FALSE(figure);
}

TEST_F(SkeletonTest, EventsFireAtTheirFrameOnceInEachPass) {
  figure->onEvent("set", tell("0"));
  figure->onEvent("step", tell("s"));
  figure->onEvent("up", tell("u"));
  figure->play("sway");
  // A frame lasts 2.5 ticks.
  for (int tick = 0; tick < 20; ++tick) ticks(1), story += ".";
  // "step" at frame 2 comes with the fifth tick. "set" at frame 0 comes with the first tick and
  // again in the very tick that ends a pass, right after the "@".
  EXPECT_EQ(story, "sway<0....s.....sway@0.....s.....sway@0.");
  EXPECT_EQ(figure->eventTime("sway", "step"), 2 / kMoveFps);

  story.clear();
  figure->play("rise");
  ticks(1);
  figure->play("rise");
  // "up" at frame 1 is due after 2.5 ticks, so it comes with the third tick counted from the
  // second play.
  ticks(3);
  EXPECT_EQ(story, "rise<rise<u") << "a move played again starts its events again";
}

TEST_F(SkeletonTest, NoEventIsToldAfterItsSkeletonIsGoneOrItsMoveIsInterrupted) {
  figure->onEvent("up", tell("u"));
  figure->play("rise");
  // One tick is too short for "up", which needs 2.5, so "u" would only appear if a dropped move
  // went on telling its events.
  ticks(1);
  figure->play("sway");
  ticks(10);
  figure->play("rise");
  ticks(1);
  figure.remove();
  ticks(10);
  EXPECT_EQ(story, "rise<sway<sway@rise<");

  // Both events fall in one tick, and the first removes the skeleton.
  Ref<Skeleton> other = stage.add<Skeleton>("puppet");
  // The callback still writes after removing its own skeleton, so it must outlive the removal
  // until it returns.
  other->onEvent("set", [&] { other.remove(), story += "0"; });
  other->onEvent("step", tell("s"));
  // A pass now takes half a tick, so "set" and "step" are both due in the first.
  other->play("sway", {.speed = 20});
  ticks(3);
  EXPECT_FALSE(other);
  EXPECT_EQ(story, "rise<sway<sway@rise<0");
}

TEST_F(SkeletonTest, WhatIsMissingOrDamagedIsReportedAndSkipped) {
  Armature damaged = puppet();
  // The body now hangs from the hand, which hangs from the body through the arm: a loop without a
  // root.
  damaged.bones[0].parent = 2;
  writeFile(fileOf("damaged.json"), damaged.toJson());
  stage.add<Skeleton>("damaged");
  stage.add<Skeleton>("absent");
  figure->play("fly");
  // A bone that does not exist can still be chained on; the unknown bone and the unknown skin are
  // each reported.
  figure->bone("tail").setSkin(SkinName{"gold"}).setVisible(false);
  ticks(2);
  look();
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("damaged bone body"), HasSubstr("absent"),
                                                     HasSubstr("fly"), HasSubstr("tail"), HasSubstr("gold")));
}

TEST_F(SkeletonTest, WhatIsReadAheadIsShownAsReadAndItsFaultsAreToldOnlyWhenItIsShown) {
  Armature damaged = puppet();
  // The puppet has three bones, so 7 names none.
  damaged.moves["rise"].tracks[0].bone = 7;
  writeFile(fileOf("damaged.json"), damaged.toJson());
  SkeletonCache& skeletons = engine.skeletons();
  for (const char* file : {"puppet", "damaged", "absent"}) skeletons.prefetch(file);
  ticks(2);
  EXPECT_EQ(errors, std::vector<std::string>{});
  // Reading ahead must not replace an armature that is already in use.
  EXPECT_EQ(skeletons.get("puppet").get(), &figure->armature());
  // The second round shows that a fault is told again for each skeleton shown, not just at the
  // first.
  for (int shown = 0; shown < 2; ++shown) {
    stage.add<Skeleton>("damaged");
    stage.add<Skeleton>("absent");
    ticks(1);
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("damaged move rise"), HasSubstr("absent")));
  }
}

// The game reads from the far end of the queue while it waits, so the armatures must still each go to their
// own file, once.
TEST_F(SkeletonTest, ArmaturesAskedForTogetherAreEachReadOnceWhateverReadsThem) {
  // The copies take turns between two names, so an armature filed under its neighbour's name would
  // show.
  Armature other = puppet();
  other.name = "other";
  SkeletonCache& skeletons = engine.skeletons();
  std::vector<std::string> files{"absent"};
  for (int i = 0; i < 8; ++i) {
    files.push_back("copy" + std::to_string(i));
    writeFile(fileOf(files.back() + ".json"), (i % 2 ? other : puppet()).toJson());
  }
  for (const std::string& file : files) skeletons.prefetch(file);
  // Asks for the first file while the rest may still be waiting. A failed read gives null and a
  // single error.
  EXPECT_EQ(skeletons.get("absent"), nullptr);
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("absent")));
  for (int i = 0; i < 8; ++i) {
    const auto armature = skeletons.get(files[size_t(i) + 1]);
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->name, i % 2 ? "other" : "puppet");
    // The same pointer again means that the file was not read twice.
    EXPECT_EQ(skeletons.get(files[size_t(i) + 1]), armature);
  }
  EXPECT_EQ(errors, std::vector<std::string>{});
}

// A step that leaves lets go of its rigs, but not of those that the scene after it was readied with.
TEST_F(SkeletonTest, ALeavingStepKeepsOnlyWhatWasReadAheadForTheNextScene) {
  writeFile(fileOf("next.json"), puppet().toJson());
  SkeletonCache& skeletons = engine.skeletons();
  // Holding on to the old armature keeps its address taken, so one read anew cannot compare equal
  // by chance.
  const auto own = skeletons.get("puppet");
  skeletons.readAhead("next");
  const auto next = skeletons.get("next");
  skeletons.clearBehind();
  EXPECT_NE(skeletons.get("puppet"), own);
  EXPECT_EQ(skeletons.get("next"), next);
  // Reading ahead protects an armature from one clearing only; the second lets it go.
  skeletons.clearBehind();
  EXPECT_NE(skeletons.get("next"), next);
}

}  // namespace
}  // namespace engine
