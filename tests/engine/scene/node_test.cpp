/*
 * Builds small trees of nodes under the fixture's stage, lets simulated time pass, and checks z
 * order, coordinate spaces, life hooks and planned callbacks. Hooks and callbacks add words to one
 * shared story string, so a single comparison proves both which of them ran and in what order.
 */
#include "engine/world.h"

namespace engine {
namespace {

using Nodes = WorldTest;

class Witness : public Node {
 public:
  explicit Witness(std::string& story) : story_(story) {}
  using Node::finishEnterTransition;

 private:
  void onRender() override { story_ += "render "; }
  void onEnterTransitionFinish() override { story_ += "enter "; }
  void onDestructor() override { story_ += "gone "; }

  std::string& story_;
};

TEST_F(Nodes, ChildrenKeepAStableZOrder) {
  for (const auto& [name, z] : {std::pair{"c", 1}, {"a", -1}, {"d", 1}, {"b", 0}})
    stage.addAt<Node>(z).setName(name);
  // The order so far is a, b, c, d, where c precedes its equal d because it was added first.
  // Raised to 1, a goes after both nodes already there.
  stage.find("a")->setZ(1);
  for (const auto& child : stage.children()) story += child->name();
  EXPECT_EQ(story, "bcda");
}

TEST_F(Nodes, SpacesFollowAnchorScaleMirrorAndClockwiseRotation) {
  Node& parent = stage.add<Node>().setPosition({100, 100}).setScale({-2, 2});
  Node& node =
      parent.add<Node>().setSize({40, 20}).setAnchor({0.5, 0.5}).setPosition({10, 0}).setRotation(90);
  // (40, 10) is 20 right of the anchor. Turned clockwise that is (0, -20), moved (10, -20), scaled
  // (-20, -40), and from (100, 100) it ends at (80, 60).
  expectNear(node.toWorld({40, 10}), {80, 60});
  expectNear(node.toLocal({80, 60}), {40, 10});
  expectNear(node.boundingBox().origin(), {0, -20});
  EXPECT_NEAR(node.worldBox().height, 80, 1e-6);
  // A scale of 0 has no inverse, so even the node's own position must count as outside.
  EXPECT_FALSE(node.setScale(0).isTouchInside(node.worldPosition()));
}

TEST_F(Nodes, ANodeAddedLateGetsEachHookOnce) {
  Witness& root = stage.add<Witness>(story);
  root.finishEnterTransition();
  story.clear();
  Node& late = root.add<Witness>(story);
  // A move between parents tells no hook, and the second removal below must not tell "gone" again.
  late.moveToParent(root.add<Node>(), 0);
  late.removeFromParent();
  late.removeFromParent();
  EXPECT_EQ(story, "render enter gone ");
}

TEST_F(Nodes, ACallbackMayRemoveItsWholeTreeAndGoOnUsingIt) {
  Node& scene = stage.add<Node>();
  Node& node = scene.add<Node>();
  Ref<Node> handle = node;
  const ActionHandle other = node.plan(0.1, tell("never"));
  node.line(
      [&] {
        scene.removeFromParent();
        // The handle empties at once, while the plain references must stay usable until the
        // callback returns.
        EXPECT_FALSE(handle);
        node.add<Node>().plan(0, tell("never"));
        story += node.parent() == &scene ? "reached" : "lost";
      },
      tell("never"));
  pass(1);
  other.stop();
  EXPECT_EQ(story, "reached");
}

TEST_F(Nodes, AWeakCallbackDoesNothingOnceItsNodeHasGone) {
  Node& keeper = stage.add<Node>();
  Node& sibling = stage.add<Node>();
  keeper.plan(0.1, weakly(sibling, tell("first ")));
  keeper.plan(0.2, [&] { sibling.removeFromParent(); });
  keeper.plan(0.3, weakly(sibling, tell("never")));
  const std::function<int(int)> twice = weakly(keeper, [](int n) { return 2 * n; });
  pass(0.5);
  EXPECT_EQ(story, "first ");
  EXPECT_EQ(twice(21), 42);
  keeper.removeFromParent();
  // Without its node the wrapped function returns the empty value of its result type, here 0.
  EXPECT_EQ(twice(21), 0);
}

TEST_F(Nodes, ReparentingKeepsActions) {
  Node& from = stage.add<Node>();
  Node& node = from.add<Node>();
  node.run(moveBy(1, {60, 0}));
  pass(0.5);
  node.moveToParent(stage, 3);
  // Had the node still belonged here, it would have gone too and stopped at 30, halfway.
  from.removeFromParent();
  pass(0.5);
  expectNear(node.position(), {60, 0});
}

}  // namespace
}  // namespace engine
