/*
 * Helpers for scene transitions, hit tests, reparenting and laying scenes out. A transition puts a
 * ScreenCover over a node, queues an animation on it and returns at once; whatever should follow
 * travels as a Callback that runs after the animation. The iris transitions share one construction
 * and differ in how they scale its hole. The hit tests compare boxes in world coordinates, so
 * nodes under different parents can be tested against each other.
 */
#include "nibbleton/toolkit/tools.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/clipping_node.h"
#include "engine/render/color_layer.h"
#include "nibbleton/toolkit/motions.h"
#include "nibbleton/toolkit/screen_cover.h"

namespace nibbleton::Tools {
namespace {

constexpr int kWhiteFadeZ = 10000;
constexpr int kIrisOutZ = 10000000;
constexpr int kIrisInZ = 1000;
constexpr double kIrisOpenScale = 10;

/// Blacks the screen out but for a hole, and gives the hole.
Sprite& loadIris(ScreenCover& cover, const std::string& image) {
  // The clip is inverted, so black shows wherever the stencil does not reach. The stencil sprite
  // is therefore the hole itself, and callers animate the returned sprite: the smaller it is, the
  // more of the screen is black.
  auto& clip = cover.add<ClippingNode>().setInverted(true).setAlphaThreshold(0);
  clip.add<ColorLayer>(kBlack);
  return clip.addStencil<Sprite>(image).setPosition(cover.screen().centre());
}

// Turns an empty callback into one that does nothing, so the lambdas that capture the result can
// call it without a test.
Callback orNothing(Callback call) {
  return call ? std::move(call) : [] {};
}

}  // namespace

void detail::whiteFade(Node& mainLayer, Callback then) {
  // The mask starts fully transparent for fadeIn to raise. Nothing here removes the cover, so the
  // screen is still white when `then` runs.
  auto& mask = mainLayer.addAt<ScreenCover>(kWhiteFadeZ).add<ColorLayer>(kWhite.withAlpha(0));
  mask.line(fadeIn(0.5), std::move(then));
}

void exitSceneScale(Node& node, const Iris& iris, Callback closed) {
  Sprite& hole = loadIris(node.addAt<ScreenCover>(kIrisOutZ), iris.image).setScale(kIrisOpenScale);
  hole.line(together(scaleTo(1, iris.endScale), moveTo(1, iris.position.value_or(hole.position()))),
            delay(0.2), std::move(closed));
}

void exitSceneScale(Node& node, const Iris& iris, SceneEntry<NoRecord> next) {
  exitSceneScale(node, iris, entering(zq::sceneOf(node).game(), next, {}));
}

void enterSceneScale(Node& node, const std::string& image, Callback opened) {
  auto& cover = node.addAt<ScreenCover>(kIrisInZ);
  loadIris(cover, image)
      .setScale(0)
      .line(scaleTo(1, kIrisOpenScale), [&cover, then = orNothing(std::move(opened))] {
        // The cover goes first, so `then` already finds the node without it.
        cover.removeFromParent();
        then();
      });
}

Rect collisionBox(const Node& node, Vec2 factor) {
  const Rect drawn = node.boundingBox();
  // A mirrored node keeps its box.
  const Size size{drawn.width * std::abs(node.scale().x), drawn.height * std::abs(node.scale().y)};
  // The factor shrinks or grows the box about its centre. With a drawn width of 100, a scale of
  // 0.5 and a factor of 0.5, the width becomes 50, the corner moves in by 50 * 0.5 / 2 = 12.5, and
  // the returned box is 25 wide.
  Vec2 corner{drawn.x + size.width * (1 - factor.x) / 2, drawn.y + size.height * (1 - factor.y) / 2};
  if (node.parent()) corner = node.parent()->toWorld(corner);
  return {corner.x, corner.y, size.width * factor.x, size.height * factor.y};
}

bool detectCollision(const Node& node1, const Node& node2, Vec2 factor1, Vec2 factor2) {
  return collisionBox(node1, factor1).intersects(collisionBox(node2, factor2));
}

bool isTouchInside(const Node& node, Vec2 point, Vec2 factor) {
  if (node.size() == Size{}) return true;
  // A bound hit area decides alone: `factor` has no effect on such a node.
  if (node.isTouchBound()) return node.isHitBy(point);
  const Rect box = node.worldBox();
  return Rect::around(box.centre(), {box.width * factor.x, box.height * factor.y}).contains(point);
}

void changeParent(Node& node, Node& newParent, std::optional<int> z) {
  node.moveToParent(newParent, z.value_or(node.z()));
}

void changeParentInPlace(Node& node, Node& newParent, std::optional<int> z) {
  // Must come before the move, because the world position has to be read while the old parent
  // still defines it. Only the position is converted, not scale or rotation.
  node.setPosition(newParent.toLocal(node.worldPosition()));
  changeParent(node, newParent, z);
}

Node& loadHelpRect(Node& parent, Vec2 position, Size size, int z, Vec2 anchor) {
  return parent.addAt<ColorLayer>(z, kBlack.withAlpha(100), size).setAnchor(anchor).setPosition(position);
}

void errorGuide(Node& node, Callback done) { node.line(shake(), orNothing(std::move(done))); }

std::unique_ptr<ParticleSystem> creatrParticleWithImage(Engine& engine, const std::string& particleFile,
                                                        const std::string& image) {
  return engine.make<ParticleSystem>(particleFile, image);
}

void setNodeName(Node& node, std::string nodeName) {
  // The cast matters because toupper is undefined for negative char values. An empty name leaves
  // just the scene's tag.
  if (!nodeName.empty()) nodeName[0] = char(std::toupper(static_cast<unsigned char>(nodeName[0])));
  node.setName(zq::sceneOf(node).tag() + nodeName);
}

// The caller's handle is already empty by the time stop() runs.
void stopAction(ActionHandle& action) { std::exchange(action, {}).stop(); }

Node& bindTouchLocate(Node& node, Callback released) {
  const auto follow = [&node](const Touch& touch) {
    // Shifts by the difference of two touch points in the parent's space, so the node keeps its
    // distance from the finger instead of jumping to it.
    node.shift(node.toParent(touch.position) - node.toParent(touch.previous));
    return Follow::keep;
  };
  return node.bindTouch(
      {.moved = follow, .ended = [then = orNothing(std::move(released))](const Touch&) { then(); }});
}

std::string printNodeTable(std::span<const Ref<Node>> nodes, const NodeTableFormat& format) {
  std::string text = "\n{\n\t";
  for (int printed = 0; const Ref<Node>& node : nodes) {
    // Breaks the row before items 6, 11 and so on when colMax is 5. The max keeps a colMax of 0
    // from dividing by zero.
    if (printed > 0 && printed % std::max(format.colMax, 1) == 0) text += "\n\t";
    ++printed;
    const Vec2 at = format.isWorld ? node->worldPosition() : node->position();
    text += format.value ? fmt::format("{}, ", format.value(*node))
                         : fmt::format("{{{}{}, {}{}}}, ", int(at.x), format.isXoffset ? " + X_OFFSET" : "",
                                       int(at.y), format.isYoffset ? " + NEW_Y_OFFSET" : "");
  }
  text = nodes.empty() ? "no table" : text + "\n}";
  log::info("{}", text);
  return text;
}

}  // namespace nibbleton::Tools
