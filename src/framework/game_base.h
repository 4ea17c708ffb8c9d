#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "framework/transition.h"

namespace zq {

class App;
class Scene;

/// The object behind the shell or a package: it knows its scenes by name. It must outlive them.
class GameBase {
 public:
  explicit GameBase(App& app) : app_(app) {}
  GameBase(const GameBase&) = delete;
  GameBase& operator=(const GameBase&) = delete;
  virtual ~GameBase() = default;

  App& app() const { return app_; }

  /// Queues the scene of that name, matched without regard to case. `params` is the scene's hand-over
  /// record, or JSON from outside. Null when the name is unknown or another change is under way.
  Scene* enterScene(std::string_view name, const std::any& params = {}, const Transition& transition = {});
  /// Starts reading what the named scene needs, before it is entered. Nothing for an unknown name.
  void readyAhead(std::string_view name, const std::any& params = {});
  /// False while another change is under way, so that a double tap changes scene once.
  bool isExecEnterScene() const;
  /// Constructs a scene without showing it. An unknown name is logged and gives null.
  std::unique_ptr<Scene> wrapScene(std::string_view name, const std::any& params = {});

 protected:
  /// `name` is in lower case. Null when the game has no such scene.
  virtual std::unique_ptr<Scene> makeScene(std::string_view name, const std::any& params) = 0;

 private:
  App& app_;
};

}  // namespace zq
