/*
 * Plays out touches on a wide stage and checks the pieces that answer them or invite them: the
 * idle guide, drags, lids to pull off, the sliding tray, the wish bubble and the cut line. The
 * callbacks of these pieces mostly just count, so a test can demand that something happened once,
 * or not yet. Pieces that remove themselves are held by Ref, which turns false when they are gone.
 */
#include "nibbleton/toolkit/stage.h"
#include "support/sightings.h"

namespace nibbleton {
namespace {

// Both fixture and stage, so the tests use game and main() directly.
class GestureTest : public testing::Test, public Stage {
 protected:
  GestureTest() : Stage(kWide) {}

  // The scale is 0.8 and not 1, so a piece that puts back a plain 1 after an effect is found out.
  Sprite& addItem(Node& parent, Vec2 position) {
    return parent.add<Sprite>("common/dot.png").setPosition(position).setScale(0.8);
  }
};

TEST_F(GestureTest, GuideWaitsRepeatsAndTakesEverythingBack) {
  const std::vector<Ref<Sprite>> items{addItem(main(), {100, 100}), addItem(main(), {200, 100})};
  // The prompt refers to the guide that is still being constructed here. That works because it
  // runs only after standby().
  IdleGuide guide(main(), {.wait = 2, .again = 1, .prompt = [&] {
                             guide.show(Swipe::dragTo({100, 100}, {300, 300}));
                             guide.show(Ring{.times = Ring::kEndless});
                             guide.pulseOneOf(items);
                           }});
  guide.standby();
  game.wait(1.9);
  // Asking again must not start the wait anew, and stopping the node's actions must not end it:
  // the prompt is still due 2 seconds after the first call.
  guide.standby();
  main().stopAllActions();
  EXPECT_FALSE(main().find("guideFinger"));

  game.wait(0.2);
  // Either item may be the first to swell, so the test looks which it was and then expects them to
  // take turns.
  bool firstSwells = items[0]->scale().x > 0.85;
  for (int prompt = 0; prompt < 4; ++prompt, firstSwells = !firstSwells) {
    EXPECT_GT(items[firstSwells ? 0 : 1]->scale().x, 0.85) << prompt;
    game.wait(1);
  }
  // Five prompts have run by now, at 2, 3, 4, 5 and 6 seconds, yet there is one finger. The five
  // pulses counted below are the same prompts.
  EXPECT_EQ(game.child().all<GuideFinger>().size(), 1);

  guide.stopStandby();
  game.wait(5);
  for (const auto& item : items) EXPECT_TRUE(isAt(item->scale(), {0.8, 0.8}));
  EXPECT_FALSE(main().find("guideFinger") || main().find("guideRing"));
  EXPECT_EQ(game.events().count("sound", fx::pulse.id), 5);
}

TEST_F(GestureTest, DraggedItemLeavesItsPlateAndComesHomeUnlessSettled) {
  Node& plate = main().add<Node>().setPosition({100, 50});
  // The plate's position adds to the item's own, so on the screen it lies at (200, 100). That is
  // where the touches below go.
  Sprite& item = addItem(plate, {100, 50});
  int homecomings = 0;
  const auto judge = [](Drag& drag) {
    if (drag.item().x() > 800) drag.settle();
    if (drag.item().y() > 350) drag.refuse();
  };
  item.add<Drag>(Drag::Definition{.heldScale = 1.3,
                                  .heldZ = 99,
                                  .heldIn = main(),
                                  .bounds = Rect{0, 0, 900, 400},
                                  .homeTime = 0.1,
                                  .onMove = judge,
                                  .onHome = [&](Drag&) { ++homecomings; }});
  const auto isHome = [&] {
    return item.parent() == &plate && item.z() == 0 && item.scale().x == 0.8 &&
           isAt(item.position(), {100, 50});
  };

  game.drag({210, 105}, {500, 300}, 0.2);
  EXPECT_EQ(item.parent(), &main());
  // The item is on its way home. Stopping its actions must not strand it.
  item.stopAllActions();
  game.wait(0.15);
  EXPECT_TRUE(isHome());

  // Refused in mid-drag: the rest of that touch, and another during the shake, do nothing.
  game.down(0, {200, 100});
  game.move(0, {300, 500});
  // The finger is at 500, but the bounds hold the item at 400. That is above 350, so judge refuses
  // it.
  EXPECT_EQ(item.y(), 400);
  // Past 800 this would settle the item if the refused touch still counted.
  game.move(0, {850, 100});
  game.up(0);
  game.drag({300, 400}, {850, 100}, 0.1);
  game.wait(0.5);
  EXPECT_TRUE(isHome());

  game.down(0, {200, 100});
  game.move(0, {850, 100});
  game.up(0);
  // A settled item stays put, so this drag does nothing. The two homecomings are the plain drop
  // and the refusal.
  game.drag({850, 100}, {400, 100}, 0.2);
  EXPECT_TRUE(isAt(item.position(), {850, 100}));
  EXPECT_EQ(homecomings, 2);
}

struct LidCounts {
  std::vector<double> lifts;
  int understood = 0, letGo = 0, back = 0, free = 0, gone = 0;
};

// The callbacks hold a reference to the counts, which must outlive the lid. They replace those in
// the given definition and leave its other fields alone.
PullOff::Definition countedPull(LidCounts& counts, PullOff::Definition definition = {}) {
  definition.onLift = [&counts](double lift) { counts.lifts.push_back(lift); };
  definition.onUnderstood = [&counts] { ++counts.understood; };
  definition.onLetGo = [&counts] { ++counts.letGo; };
  definition.onBack = [&counts] { ++counts.back; };
  definition.onFree = [&counts] { ++counts.free; };
  definition.onGone = [&counts] { ++counts.gone; };
  return definition;
}

TEST_F(GestureTest, PulledLidRisesOnlyUnderAnUpwardFingerAndSnapsBack) {
  LidCounts counts;
  Sprite& lid = addItem(main(), {300, 200});
  lid.add<PullOff>(countedPull(counts));

  game.down(0, {300, 195});
  game.move(0, {300, 185});  // Down: nothing moves, but the lift is still told.
  game.move(0, {300, 193});
  game.move(0, {500, 260});  // Up, but off the lid.
  EXPECT_TRUE(isAt(lid.position(), {300, 208}));
  EXPECT_EQ(counts.understood, 0);
  // Lift is counted from the previous point, wherever that was. 260 to 190 is down and adds
  // nothing; 190 to 200, on the lid again, adds 10 to the 8 there. The pull is understood
  // somewhere between these two lifts.
  game.move(0, {500, 190});
  game.move(0, {300, 200});
  EXPECT_EQ(counts.understood, 1);
  EXPECT_EQ(counts.lifts, (std::vector<double>{0, 8, 8, 8, 18}));

  game.up(0);
  EXPECT_EQ(counts.letGo, 1);
  EXPECT_EQ(counts.back, 0);
  game.wait(0.05);
  EXPECT_EQ(counts.back, 1);
  EXPECT_TRUE(isAt(lid.position(), {300, 200}));
  EXPECT_EQ(counts.free + counts.gone, 0);
}

TEST_F(GestureTest, PulledLidFliesPastItsFreePointOnceAndIsRemoved) {
  struct Case {
    const char* name;
    PullOff::Definition definition;
    std::vector<Vec2> moves;  // After a finger down at 300, 195 on a lid at 300, 200.
    bool flies;
  };
  // From 195, three pulls of 8 lift the lid by 24, exactly to the free point, which is enough only
  // with freeAtLimit. Pulls of 15 and 15 go past it. A single jump to 260 has left the lid, so it
  // counts only where the previous point, still on the lid, is the one judged.
  const std::vector<Case> cases{
      {"as far as free", {}, {{300, 203}, {300, 211}, {300, 219}}, false},
      {"as far as free, at the limit", {.freeAtLimit = true}, {{300, 203}, {300, 211}, {300, 219}}, true},
      {"beyond free", {}, {{300, 210}, {300, 225}}, true},
      {"off the lid by the first move", {}, {{300, 260}}, false},
      {"off the lid, previous point taken", {.takesPrevious = true}, {{300, 260}}, true},
  };
  for (const auto& [name, definition, moves, flies] : cases) {
    SCOPED_TRACE(name);
    LidCounts counts;
    const Ref<Sprite> lid = addItem(main(), {300, 200});
    lid->add<PullOff>(countedPull(counts, definition));
    game.down(0, {300, 195});
    for (const Vec2 move : moves) game.move(0, move);
    EXPECT_EQ(counts.free, flies ? 1 : 0);
    EXPECT_EQ(lid->isTouchBound(), !flies);
    // A lid that has come free no longer listens, so more pulling must not free it twice.
    game.move(0, {300, 300});
    game.up(0);
    game.wait(0.6);
    EXPECT_EQ(bool(lid), !flies);
    EXPECT_EQ(counts.gone, flies ? 1 : 0);
    EXPECT_EQ(counts.letGo, flies ? 0 : 1);
    // A lid that stayed would lie under the next case's touches.
    if (lid) lid->removeFromParent();
  }
}

TEST_F(GestureTest, PulledLidWithAContainerHearsOnlyThePullsAndStopsTheContainer) {
  LidCounts counts;
  Node& box = main().add<Node>();
  Sprite& lid = addItem(box, {300, 200});
  lid.add<PullOff>(countedPull(counts, {.checksEveryMove = false, .container = box}));
  box.run(moveBy(10, {100, 0}));
  game.down(0, {300, 195});
  game.move(0, {300, 185});
  EXPECT_GT(box.x(), 0);
  const double stoppedAt = box.x();
  game.move(0, {300, 193});
  // Left running, the box would move on by 2 in this time, at 10 a second.
  game.wait(0.2);
  EXPECT_EQ(box.x(), stoppedAt);
  // Without checksEveryMove the downward move is not told, so there is no leading 0.
  EXPECT_EQ(counts.lifts, (std::vector<double>{8}));
  game.up(0);
}

TEST_F(GestureTest, TrayStartsAndEndsOutOfSightOfAWideScreen) {
  const Vec2 rest = main().screen().at({800, 230});
  const Ref<SlidingTray> tray =
      main().add<SlidingTray>(SlidingTray::Definition{.image = "hamburg/bbq/ui.png", .rest = rest});
  // Notes where the tray is seen from its first appearance to its last, since it comes and goes
  // between the checks.
  support::Sightings trays(support::Sightings::every<SlidingTray>());
  const support::Watch watch(game, {&trays});
  game.wait(1.1);
  EXPECT_TRUE(isAt(tray->position(), rest));

  const std::vector<Ref<Sprite>> items{addItem(main(), rest)};
  // The item goes out with the tray and is removed as well.
  tray->outWith(items);
  while (tray) game.tick();
  game.tick();
  ASSERT_EQ(trays.size(), 1u);
  EXPECT_GT(trays[0].first().x, kWide.width);
  EXPECT_GT(trays[0].last().x, kWide.width - 40);
  EXPECT_FALSE(items[0]);
  EXPECT_EQ(game.events().values("sound"), (std::vector<std::string>{"20301012", "20301016"}));
}

TEST_F(GestureTest, BubbleReportsOnceAndFloatsWithoutDrifting) {
  int shown = 0;
  const Ref<WishBubble> bubble = main().add<WishBubble>(WishBubble::Definition{
      .position = {300, 300}, .scale = 0.8, .wish = "common/dot.png", .onShown = [&] { ++shown; }});
  game.wait(0.6);
  EXPECT_EQ(shown, 0);
  game.wait(1.55);
  EXPECT_NEAR(bubble->y(), 310, 0.1);
  // Called while the bubble floats 10 above its place. If it took that height for its new rest, it
  // would climb with every pop.
  bubble->popUp(0.5);
  game.wait(0.65 + 3);
  EXPECT_NEAR(bubble->y(), 300, 0.1);
  EXPECT_NEAR(bubble->scale().x, 0.8, 0.001);
  EXPECT_EQ(shown, 1);
  bubble->dismiss();
  game.wait(0.45);
  EXPECT_FALSE(bubble);
}

TEST_F(GestureTest, CutKeepsItsProgressAndFinishesOnce) {
  int cuts = 0;
  const Ref<CutLine> cut = main().add<CutLine>(CutLine::Definition{.start = {500, 410},
                                                                   .centre = {500, 250},
                                                                   .dotName = "contral1",
                                                                   .sound = fx::spread,
                                                                   .cutFinish = [&] { ++cuts; }});
  // The finger goes down by 100, so the dot goes from 410 to 310. It keeps to the line though the
  // finger strays sideways.
  game.drag({540, 420}, {600, 320}, 0.2);
  // Dragging back up does not undo the cut.
  game.drag({500, 310}, {500, 500}, 0.2);
  EXPECT_TRUE(isAt(cut->dotPosition(), {500, 310}));
  EXPECT_TRUE(game.loopsSounding().empty());
  game.wait(2.1);
  EXPECT_TRUE(main().find("guideFinger"));

  // With the centre at 250 the line ends at 90, so this drag runs well past the end and must still
  // finish just once.
  game.drag({500, 310}, {500, 20}, 0.5);
  EXPECT_EQ(cuts, 1);
  EXPECT_FALSE(cut || main().find("guideFinger"));
  EXPECT_TRUE(game.loopsSounding().empty());
}

}  // namespace
}  // namespace nibbleton
