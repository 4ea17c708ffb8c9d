/*
 * Sends finger events to overlapping nodes and compares the order in which their handlers spoke.
 * Each pad appends its name and a mark to a shared story, and swipe plays a whole touch, lets a
 * tick pass, then returns the story and empties it. Pads added later lie in front.
 */
#include "engine/input/touch_dispatcher.h"
#include "engine/world.h"

namespace engine {
namespace {

class Touches : public WorldTest {
 protected:
  /// A 100 px square at the origin that tells what it gets as "<name>v", "<name>>" and "<name>^".
  Node& pad(const std::string& name, Claim claim, Follow follow = Follow::keep, HitArea area = {}) {
    // The handlers outlive this call, so they copy the name and answers. The comma expressions
    // write to the story first and then yield the answer.
    return stage.add<Node>()
        .setSize({100, 100})
        .bindTouch({.began = [=, this](auto&) { return story += name + "v ", claim; },
                    .moved = [=, this](auto&) { return story += name + "> ", follow; },
                    .ended = [=, this](auto&) { story += name + "^ "; }},
                   area);
  }
  std::string swipe(Vec2 from = {50, 50}) {
    touches.down(1, from);
    // Both moves come within one tick and are told as one. They lie off the pad, which a claimed
    // touch does not mind.
    touches.move(1, {60, 300});
    touches.move(1, {70, 300});
    touches.up(1);
    ticks(1);
    return std::exchange(story, "");
  }

  TouchDispatcher& touches = engine.touches();
};

TEST_F(Touches, GoFrontToBackUntilSwallowedWithMotionMerged) {
  pad("under", Claim::swallow);
  pad("a", Claim::swallow).setOpacity(0);
  pad("b", Claim::passOn, Follow::stop);
  pad("c", Claim::decline);
  pad("hidden", Claim::swallow).setVisible(false);
  // c declines and hears no more, b stops following after one move and so gets no end, and a takes
  // the touch despite zero opacity, hiding it from under.
  EXPECT_EQ(swipe(), "cv bv av b> a> a^ ");
}

TEST_F(Touches, ANodeHoldsOneFingerAndAPalmBlocksNothing) {
  pad("a", Claim::swallow);
  touches.down(7, {500, 500});
  touches.down(2, {10, 10});
  // The av comes from finger 2, which still holds the pad, so finger 1 finds no taker.
  EXPECT_EQ(swipe(), "av ");
  touches.upAll();
  EXPECT_EQ(swipe(), "a^ av a> a^ ");
}

TEST_F(Touches, TheHitAreaScalesAboutItsCentreAndMoves) {
  // The square becomes 200 by 50 about (50, 50) and moves up by 100, covering x from -50 to 150
  // and y from 125 to 175.
  pad("a", Claim::decline, Follow::keep, {.rectFactor = {2, 0.5}, .rectOffset = {0, 100}});
  EXPECT_EQ(swipe({-45, 170}), "av ");
  EXPECT_EQ(swipe({50, 50}), "");
}

// The hit test works in the node's own coordinates, so a node in a shrunk and mirrored parent takes the
// touches that begin where it shows, and none where it would stand unscaled.
TEST_F(Touches, ANodeInAScaledParentIsHitWhereItShows) {
  Node& parent = stage.add<Node>().setPosition({400, 100}).setScale({-0.5, 0.5});
  pad("a", Claim::swallow).moveToParent(parent, 0);
  pad("b", Claim::passOn, Follow::keep, {.rectFactor = {2, 1}}).moveToParent(parent, 0);
  // The pad a shows at x from 350 to 400 and b, twice as wide, from 325 to 425, so 330 below hits
  // b alone.
  EXPECT_EQ(swipe({375, 125}), "bv av b> a> b^ a^ ");
  EXPECT_EQ(swipe({330, 125}), "bv b> b^ ");
  EXPECT_EQ(swipe({50, 50}), "");
}

TEST_F(Touches, ReparentingKeepsATouchAndUnbindingEndsItSilently) {
  Node& node = pad("a", Claim::swallow);
  touches.down(1, {50, 50});
  ticks(1);
  node.moveToParent(stage.add<Node>(), 0);
  touches.move(1, {60, 60});
  ticks(1);
  node.unbindTouch();
  touches.up(1);
  ticks(1);
  EXPECT_EQ(story, "av a> ");
}

TEST_F(Touches, ALockStopsNewTouchesButLetsAHeldNodeGo) {
  pad("a", Claim::swallow);
  touches.down(2, {50, 50});
  ticks(1);
  touches.setLock([] { return true; });
  touches.move(2, {60, 60});
  touches.up(2);
  // Under the lock the held pad is told of the end but not of the move, and the new finger is not
  // told to anyone.
  EXPECT_EQ(swipe(), "av a^ ");
}

TEST_F(Touches, AHandlerMayRemoveEverything) {
  pad("under", Claim::swallow);
  // The handler's own node goes as well, and although the touch is passed on, the node behind is
  // no longer there to hear it.
  stage.add<Node>().bindTouch({.began = [this](auto&) { return stage.removeChildren(), Claim::passOn; }},
                              kEverywhere);
  EXPECT_EQ(swipe(), "");
}

}  // namespace
}  // namespace engine
