#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/scene.h"
#include "names/common.h"
#include "nibbleton/services/scene_table.h"
#include "nibbleton/toolkit/vocabulary.h"

namespace engine {
class ParticleSystem;
}

/// Operations that many scenes share. None keeps any state.
namespace nibbleton::Tools {

// Scene changes. Their covers fill the screen however the layer has moved.

namespace detail {
/// Fades to white over the screen in 0.5 s, then calls `then`.
void whiteFade(Node& mainLayer, Callback then);
}  // namespace detail

/// Fades to white in 0.5 s, then enters the scene with the record that the step hands over:
/// `whiteEnterScene(after<"jellyopen">, *this)`, `whiteEnterScene(after<"doughnutswim">, *this, colors_)`.
template <class Record, class Given = NoRecord>
void whiteEnterScene(SceneEntry<Record> next, Node& mainLayer, Given record = {}) {
  static_assert(std::is_same_v<Given, Record>, "a step hands over the record that its chain's list names");
  detail::whiteFade(mainLayer, entering(zq::sceneOf(mainLayer).game(), next, std::move(record)));
}
/// A last step leaves by `game().enterFinale`, which has the finale's own fade.
template <class Record, class Given = NoRecord>
void whiteEnterScene(FinaleEntry<Record> /*finale*/, Node& /*mainLayer*/, Given /*record*/ = {}) {
  static_assert(sizeof(Record) == 0, "the last step of a chain hands over to the finale");
}

/// A hole in a black screen.
struct Iris {
  std::string image = pictures::grottoes;
  std::optional<Vec2> position;  ///< Where it closes to; by default the middle of the screen.
  double endScale = 0;
};

/// Closes the iris over `node` in 1 s and calls `closed` 0.2 s later.
void exitSceneScale(Node& node, const Iris& iris, Callback closed);
/// The same, and then enters the next step.
void exitSceneScale(Node& node, const Iris& iris, SceneEntry<NoRecord> next);
/// The same, and then a new layer of type `Next` takes the place of `originLayer`.
template <class Next>
void exitSceneScale(zq::Layer& originLayer, const Iris& iris, std::string layerName) {
  exitSceneScale(originLayer, iris, [&originLayer, layerName] {
    zq::Scene& scene = originLayer.getScene();
    originLayer.removeFromParent();
    scene.loadLayer<Next>(layerName);
  });
}
/// Opens an iris from nothing in 1 s and removes it.
void enterSceneScale(Node& node, const std::string& image, Callback opened = {});

// Nodes.

/// The screen box that `detectCollision` tests. The node's scale counts twice, growing the box from its
/// lower-left corner, and its parent's scale not at all: every drop zone is laid out for that.
Rect collisionBox(const Node& node, Vec2 factor = {1, 1});
/// Whether the two collision boxes meet, each resized about its centre by its factors.
bool detectCollision(const Node& node1, const Node& node2, Vec2 factor1 = {1, 1}, Vec2 factor2 = {1, 1});
/// Whether a screen point lies in the node's bound hit area, or else in its box resized by `factor`.
/// A node without a size is hit everywhere.
bool isTouchInside(const Node& node, Vec2 point, Vec2 factor = {1, 1});

/// The position is not converted. `z` defaults to the node's own.
void changeParent(Node& node, Node& newParent, std::optional<int> z = std::nullopt);
/// The same, but the node stays where it is on screen.
void changeParentInPlace(Node& node, Node& newParent, std::optional<int> z = std::nullopt);

/// A hit or collision area, dimly visible until its opacity is set to 0.
Node& loadHelpRect(Node& parent, Vec2 position, Size size, int z = 500, Vec2 anchor = {0.5, 0.5});

/// The wrong-answer shake, and then `done`.
void errorGuide(Node& node, Callback done = {});

/// A particle system that shows `image` in place of its own picture. It has no parent yet.
std::unique_ptr<ParticleSystem> creatrParticleWithImage(Engine& engine, const std::string& particleFile,
                                                        const std::string& image);

/// Names the node for scripted players: "hairDryer" in "noodleblowdry" gives "noodleblowdryHairDryer".
void setNodeName(Node& node, std::string nodeName);
/// The same with a numbered name: `setNodeName(jelly, "jelly{}", no)`.
template <class... Args>
requires(sizeof...(Args) > 0) void setNodeName(Node& node, fmt::format_string<Args...> pattern,
                                               Args&&... args) {
  setNodeName(node, fmt::format(pattern, std::forward<Args>(args)...));
}

// Lists.

/// Shuffles `items` and picks one that is not in `excluded`, or any when all are. Nothing from an empty list.
template <class T>
std::optional<T> getItemForTableExcept(Random& random, std::vector<T>& items,
                                       const std::type_identity_t<std::vector<T>>& excluded = {}) {
  if (items.empty()) return std::nullopt;
  random.shuffle(items);
  const auto allowed = std::ranges::find_if(items, [&](const T& item) {
    return std::find(excluded.begin(), excluded.end(), item) == excluded.end();
  });
  return allowed == items.end() ? items.front() : *allowed;
}

/// Takes one item out of `items`, which must not be empty, at random.
template <class T>
T drawFrom(Random& random, std::vector<T>& items) {
  random.shuffle(items);
  T drawn = std::move(items.back());
  items.pop_back();
  return drawn;
}

template <class T>
void removeTableValue(std::vector<T>& items, std::type_identity_t<T> value) {
  std::erase(items, value);
}

template <class Map>
std::optional<typename Map::mapped_type> getValueWithKey(const Map& table,
                                                         const typename Map::key_type& key) {
  const auto found = table.find(key);
  return found == table.end() ? std::nullopt : std::optional(found->second);
}

/// Stops the action and empties the handle.
void stopAction(ActionHandle& action);

// Aids for laying a scene out.

/// Makes the node draggable; `released` is the place to print where it ended up.
Node& bindTouchLocate(Node& node, Callback released = {});

struct NodeTableFormat {
  bool isWorld = false;
  int colMax = 5;
  std::function<int(const Node&)> value;  ///< Printed in place of the position.
  bool isXoffset = false;
  bool isYoffset = false;
};

/// Logs the nodes' positions as a list to paste into code, and gives that text.
std::string printNodeTable(std::span<const Ref<Node>> nodes, const NodeTableFormat& format = {});

}  // namespace nibbleton::Tools
