/*
 * Drives the toolkit's helpers inside a running headless game and judges them by what a player
 * would see: pixels of a screenshot, positions, timing of scene changes. Each fixture test gets a
 * fresh wide stage, waits through part of an effect, checks the middle, then waits on and checks
 * the end. The last test needs no game, just a seeded random source.
 */
#include <set>

#include "engine/render/image.h"
#include "nibbleton/toolkit/stage.h"

namespace nibbleton {
namespace {

class ToolsTest : public testing::Test, public Stage {
 protected:
  ToolsTest() : Stage(kWide) {}

  // The game counts y from the bottom and the picture from the top, hence the flip.
  Color seenAt(Vec2 point) { return game.screenshot().at(int(point.x), int(kWide.height - point.y)); }
};

TEST_F(ToolsTest, CollisionBoxCountsOwnScaleTwiceAndParentScaleNotAtAll) {
  Node& box = Tools::loadHelpRect(main(), {300, 200}, {100, 50}).setScale(2);
  // The own scale of 2 enters twice and the factor once: 100 x 2 x 2 x 0.5 = 200 wide.
  EXPECT_EQ(Tools::collisionBox(box, {0.5, 0.5}), (Rect{300, 200, 200, 100}));
  box.setScale({-1, 1});
  EXPECT_EQ(Tools::collisionBox(box), (Rect{250, 175, 100, 50}));

  Node& inner = Tools::loadHelpRect(main().add<Node>().setScale(2), {100, 100}, {40, 40});
  // The parent's scale moves the corner, 200 - 2 x 20 = 160, but the size stays 40.
  EXPECT_EQ(Tools::collisionBox(inner), (Rect{160, 160, 40, 40}));
  EXPECT_FALSE(Tools::detectCollision(box, inner));
  // Along x the boxes span 250 to 350 and 160 to 200, so they meet only with the width doubled.
  EXPECT_TRUE(Tools::detectCollision(box, inner, {2, 1}));
}

TEST_F(ToolsTest, WhiteFadeCoversTheScreenOfAScrolledLayerAndThenLeaves) {
  main().setPosition({-5000, 300}).run(moveBy(1, {-900, 0}));
  const Seconds start = game.now();
  Tools::whiteEnterScene(SceneEntry<NoRecord>{"next"}, main());
  game.wait(0.48);
  for (const Vec2 corner : {Vec2{1, 1}, Vec2{1258, 538}}) EXPECT_GT(seenAt(corner).b, 235);
  ASSERT_TRUE(game.waitForScene("next"));
  EXPECT_NEAR(game.events().timeOf("scene", "next") - start, 0.5, 0.04);
}

TEST_F(ToolsTest, IrisClosesOnItsPointAndSwapsTheLayer) {
  // The reference does not keep the layer alive: it turns false once the layer is gone.
  const Ref<Node> old = main();
  main().add<ColorLayer>(kWhite);
  Tools::exitSceneScale<StepLayer>(main(), {.position = Vec2{200, 150}, .endScale = 0.8}, "Bake");
  EXPECT_EQ(seenAt({1, 1}), kWhite);
  game.wait(1.1);
  EXPECT_EQ(seenAt({200, 150}), kWhite);
  EXPECT_EQ(seenAt({630, 270}), kBlack);
  game.wait(0.15);
  EXPECT_FALSE(old);
  EXPECT_TRUE(scene().getLayer("Bake"));
}

TEST_F(ToolsTest, SpotlightDimsAllButItsHole) {
  main().add<ColorLayer>(kWhite);
  main().add<Spotlight>(Vec2{900, 300}).aimAt({300, 200});
  EXPECT_EQ(seenAt({300, 200}), kWhite);
  // The hole has moved away from where it was made, so that place is dimmed too.
  EXPECT_NEAR(seenAt({900, 300}).r, 105, 2);
}

TEST_F(ToolsTest, ShakesAndSquashesEndWhereTheyBegan) {
  Node& node = main().add<Node>().setPosition({50, 60});
  // The mirrored scale is set as the first step, so the effects must give back -2, not 2.
  node.line([&] { node.setScale({-2, 2}); }, thump(0.2), jiggle(), pulse());
  bool shaken = false;
  Tools::errorGuide(node, [&] { shaken = true; });
  game.wait(0.36);
  EXPECT_FALSE(shaken);
  game.wait(1.2);
  EXPECT_TRUE(shaken);
  EXPECT_TRUE(isAt(node.position(), {50, 60}));
  EXPECT_TRUE(isAt(node.scale(), {-2, 2}));
}

TEST_F(ToolsTest, NamesAndPrintsNodes) {
  const std::vector<Ref<Node>> nodes{main().add<Node>().setPosition({1.9, 2}), main().add<Node>()};
  Tools::setNodeName(*nodes[0], "hairDryer");
  EXPECT_EQ(nodes[0]->name(), "stageHairDryer");
  // 1.9 is cut to 1, not rounded, and one column puts each node on its own row.
  EXPECT_EQ(Tools::printNodeTable(nodes, {.colMax = 1, .isXoffset = true}),
            "\n{\n\t{1 + X_OFFSET, 2}, \n\t{0 + X_OFFSET, 0}, \n}");
}

TEST(Tools, PicksAmongWhatIsNotExcludedAndAlwaysEnds) {
  Random random(1);
  const auto picks = [&](std::vector<int> items, const std::vector<int>& excluded) {
    std::set<int> seen;
    for (int i = 0; i < 100; ++i)
      seen.insert(Tools::getItemForTableExcept(random, items, excluded).value_or(0));
    return seen;
  };
  EXPECT_EQ(picks({1, 2, 3, 4}, {1, 3}), (std::set{2, 4}));
  // With everything excluded the exclusion is dropped; only an empty list gives nothing, which
  // shows as 0.
  EXPECT_EQ(picks({1, 2}, {1, 2}), (std::set{1, 2}));
  EXPECT_EQ(picks({}, {}), std::set{0});
}

}  // namespace
}  // namespace nibbleton
