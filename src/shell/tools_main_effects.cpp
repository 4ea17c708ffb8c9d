// The feedback effects of ToolsMain.

#include <fmt/core.h>

#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "shell/tools_main.h"

namespace shell {
namespace {

using namespace engine;

constexpr int kBurstZ = 10000;
constexpr int kPuffs = 5;

/// Stays on a node that has been tapped, so that each tap turns the fan of puffs a fifth further.
struct PuffFan : Node {
  // Runs from 0 to 4 and adds 72 degrees for each step.
  int clickMaxNum = 0;

  // Reuses the fan already among the parent's children, which is how the count carries over from
  // one tap to the next.
  static PuffFan& on(Node& parent) {
    for (const auto& child : parent.children()) {
      if (auto* fan = dynamic_cast<PuffFan*>(child.get())) return *fan;
    }
    return parent.add<PuffFan>();
  }

  // The puff is a child of the fan's parent, so the point is in the same coordinates as the tap.
  // Index 2 at a count of 1 shows steam3.png turned by 60 + 72 = 132 degrees.
  void puff(int index, Vec2 point) {
    parent()
        ->addAt<ParticleSystem>(kBurstZ, "particle/steam.plist",
                                fmt::format("particle/steam{}.png", index + 1))
        .setPosition(point)
        .setScale(0.8)
        .setRotation(30 * index + 72 * clickMaxNum)
        .line(delay(2), removeSelf());
  }
};

}  // namespace

void ToolsMain::clickEff(Node& parent, Vec2 point) {
  parent.addAt<Sprite>(kBurstZ, "common/toucheffect/1.png")
      .setPosition(point)
      .setOpacity(0)
      .setScale(1.3)
      .line(together(fadeIn(0.2), image("common/toucheffect/", 6, 0.08)), fadeOut(0.15), removeSelf());

  PuffFan& fan = PuffFan::on(parent);
  // The puffs start 0.03 seconds apart and read the count when they fire, not when they are
  // planned.
  for (int i = 0; i < kPuffs; ++i) fan.plan(0.03 * i, [&fan, i, point] { fan.puff(i, point); });
  // After 4 the count returns to 0, a full turn.
  fan.clickMaxNum = (fan.clickMaxNum + 1) % kPuffs;
}

void ToolsMain::rightEffect(Ref<Node> node, std::optional<Vec2> pos, int z, double size) {
  if (!node) return;
  const Vec2 point = pos.value_or(node->middle());
  const auto glow = [&](int number) -> Node& {
    return node->addAt<Sprite>(z, fmt::format("common/righteffect/{}.png", number))
        .setPosition(point)
        .setScale(size);
  };
  // For a size of 1 the first glow stands at 0.8, the second at 1, and the third grows to 1.5
  // while it fades.
  glow(1).setScale(size - 0.2).line(delay(0.15), fadeOut(0.15), removeSelf());
  glow(2).line(delay(0.15), fadeOut(0.1), removeSelf());
  glow(3).setOpacity(100).line(
      together(eased(Ease::out, scaleTo(0.7, size + 0.5), 1), sequence(delay(0.1), fadeOut(0.5))),
      removeSelf());
  // Everything is captured by value because the timer fires after this method has returned.
  node->plan(0.3, [=, this] {
    delayRemove(
        node->addAt<ParticleSystem>(z, "particle/righteffect.plist").setPosition(point).setScale(size), 1.5);
  });
}

void ToolsMain::delayRemove(Ref<Node> node, Seconds time) {
  // An empty reference is accepted and nothing happens.
  if (node) node->line(delay(time), removeSelf());
}

}  // namespace shell
