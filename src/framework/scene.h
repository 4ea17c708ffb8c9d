#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace zq {

class App;
class GameBase;
class Scene;

/// A screen-sized sheet of a scene.
class Layer : public engine::Node {
 public:
  Scene& getScene() const;

 protected:
  void onRender() override;
};

/// The root of one screenful of game. It is constructed when it is asked for, and built (`onRender`) only
/// when the director starts to show it.
class Scene : public engine::Node {
 public:
  /// `game` must outlive the scene.
  Scene(GameBase& game, std::string name);

  GameBase& game() const { return game_; }
  App& app() const;
  /// The name that the scene was made with, in lower case.
  const std::string& tag() const { return tag_; }

  /// Adds a layer in front of the others, but behind the one named "button".
  template <class T, class... Args>
  T& loadLayer(std::string name, Args&&... args) {
    T& layer = addAt<T>(name == kButtonLayer ? 1 : 0, std::forward<Args>(args)...);
    layer.setName(std::move(name));
    return layer;
  }
  /// Null when the scene has no such layer.
  Layer* getLayer(std::string_view name) const;
  Layer* getButtonLayer() const { return getLayer(kButtonLayer); }

  /// What the scene shows as soon as it is built: pictures by resource name, and rigs by file (their
  /// armatures; a rig's picture is one of the pictures). The director asks for them before it builds the
  /// scene, so that they are read and decoded while the scene before is still on.
  struct Needs {
    std::vector<std::string> pictures;
    std::vector<std::string> rigs;
  };
  virtual Needs needs() const { return {}; }

  /// Calls `call` once the scene has appeared and every `onEnterTransitionFinish` has run.
  void afterEnter(engine::Callback call) { afterEnter_.push_back(std::move(call)); }

  virtual void onKeypadBackHandler() {}
  /// False for a scene that is only on the way to another: a back key pressed as it leaves is dropped
  /// rather than kept for the next scene.
  virtual bool takesBackKey() const { return true; }

 protected:
  void onRender() override;

 private:
  friend class Director;

  static constexpr std::string_view kButtonLayer = "button";

  void appear();

  GameBase& game_;
  std::string tag_;
  std::vector<engine::Callback> afterEnter_;
};

/// The scene that `node` is, or lies in. Throws for a node outside any scene.
Scene& sceneOf(const engine::Node& node);

}  // namespace zq
