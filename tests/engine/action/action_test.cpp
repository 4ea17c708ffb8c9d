/*
 * Checks how actions on nodes share time: sequences, parallel moves, easing, reversal, stopping
 * and errors. Each test starts actions on the stage or on its nodes, advances the world by ticks
 * or seconds, and compares positions or the letters that callbacks add to a story. A tick is a
 * sixtieth of a second, so 30 ticks make half a second.
 */
#include <algorithm>

#include "engine/world.h"

namespace engine {
namespace {

using Actions = WorldTest;

TEST_F(Actions, SequencesCarryLeftoverTimeAndTiesFireInStartingOrder) {
  Node& first = stage.add<Node>();
  Node& second = stage.add<Node>();
  // Each delay lasts one and a half ticks. Were the leftover half dropped, twenty of them would
  // take 40 ticks rather than 30, and "b" would come first.
  second.line(repeat(20, delay(0.025)), tell("a"));
  first.plan(0.5, tell("b"));
  ticks(29);
  EXPECT_EQ(story, "");
  ticks(1);
  EXPECT_EQ(story, "ab");
}

TEST_F(Actions, MovesThatRunTogetherAddUp) {
  Node& node = stage.add<Node>();
  node.run(moveBy(1, {100, 0}));
  node.run(jumpBy(0.5, {0, 40}, 50));
  pass(0.25);
  // A quarter of the move gives x 25; the jump is halfway, at 20 of its rise plus its full height
  // of 50.
  expectNear(node.position(), {25, 70});
  pass(1);
  expectNear(node.position(), {100, 40});
}

TEST_F(Actions, EveryCurveEndsOnItsGoalAndOvershootsIfItShould) {
  for (int curve = 0; curve <= int(Ease::elasticInOut); ++curve) {
    Node& node = stage.add<Node>();
    node.run(eased(Ease(curve), moveTo(1, {100, 0})));
    double furthest = 0;
    for (int i = 0; i < 60; ++i) {
      ticks(1);
      furthest = std::max(furthest, node.x());
    }
    // Curves that swing back at the start go below 0, which the maximum does not show, so they are
    // not listed.
    const Ease kOvershooting[]{Ease::backOut, Ease::backInOut, Ease::elasticOut, Ease::elasticInOut};
    EXPECT_EQ(furthest > 100.5, std::ranges::count(kOvershooting, Ease(curve)) == 1) << curve;
    EXPECT_DOUBLE_EQ(node.x(), 100) << curve;
    EXPECT_FALSE(node.hasActions());
  }
}

TEST_F(Actions, AnEasedGroupOvershootsInEveryPartAndAnEasedLineCallsOnce) {
  Node& node = stage.add<Node>();
  node.run(eased(Ease::backOut, together(moveBy(1, {100, 0}), scaleTo(1, 2))));
  // The elastic curve passes its goal several times before it settles, yet the call at the end
  // must come once.
  node.run(eased(Ease::elasticOut, sequence(delay(1), tell("x"))));
  pass(0.6);
  EXPECT_GT(node.x(), 105);
  EXPECT_GT(node.scale().x, 2.05);
  pass(0.4);
  expectNear(node.scale(), {2, 2});
  EXPECT_EQ(story, "x");
}

TEST_F(Actions, AReversedLineRetracesItsWay) {
  Node& node = stage.add<Node>();
  // Out and back take 1.5 seconds each, so 0.2 and 2.8 seconds are mirror images.
  const Action out = sequence(eased(Ease::sineIn, moveBy(0.5, {80, 0})), rotateBy(0.5, 90), scaleBy(0.5, 2));
  node.line(out, out.reverse());
  pass(0.2);
  const Vec2 onTheWayOut = node.position();
  pass(2.6);
  expectNear(node.position(), onTheWayOut);
  pass(0.2);
  expectNear(node.position(), {});
  expectNear(node.scale(), {1, 1});
  // A move to a fixed goal does not know where it came from and so has no reverse.
  EXPECT_THROW(moveTo(1, {}).reverse(), std::logic_error);
}

TEST_F(Actions, StoppingSparesSchedulesAndCutsALineAtOnce) {
  Node& node = stage.add<Node>();
  const ActionHandle schedule = node.every(0.1, tell("s"));
  node.cycle(tell("c"), delay(0.1));
  // Cuts the cycle after its first "c" and its own line before "never"; the schedule goes on and
  // tells "s" twice until its handle stops it.
  node.line([&] { node.stopAllActions(); }, tell("never"));
  pass(0.2);
  schedule.stop();
  pass(0.2);
  EXPECT_EQ(story, "css");
}

TEST_F(Actions, ACycleThatTakesNoTimeRunsOnceATick) {
  // A cycle without duration must wait for the next tick, or it would never give control back.
  stage.cycle(tell("x"));
  ticks(3);
  EXPECT_EQ(story, "xxx");
}

TEST_F(Actions, AnErrorEndsOnlyItsOwnLine) {
  Ref<Node> gone = stage.add<Node>();
  gone.remove();
  // Using a reference to a removed node raises an error, which ends this line and leaves the next
  // one running.
  stage.line([&] { gone->setVisible(false); }, tell("never"));
  stage.line(tell("other"));
  ticks(2);
  EXPECT_EQ(story, "other");
  EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
}

}  // namespace
}  // namespace engine
