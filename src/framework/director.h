#pragma once

#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "framework/scene.h"
#include "framework/transition.h"

namespace zq {

/// Shows one scene at a time. Changes are queued and carried out between two ticks.
class Director {
 public:
  explicit Director(engine::Engine& engine) : engine_(engine) {}
  ~Director();

  /// During a transition, the scene that is coming in. Null before the first scene.
  Scene* getRunningScene() const { return running_.get(); }
  /// Whether a change is queued or its transition is playing.
  bool isChanging() const { return next_ || overlay_; }

  /// Always takes effect: it replaces a queued change and cuts a playing transition short.
  void replaceScene(std::unique_ptr<Scene> scene, const Transition& transition = {});
  /// Starts reading what `scene` needs, and keeps it until the scene after the next change has been built.
  /// Pictures that nothing shows go first.
  void readyAhead(const Scene& scene);
  /// The back key. Pressed during a change, it waits for the new scene.
  void pressBack();
  /// The display has changed shape. The running scene keeps its layout; the next one fits the new shape.
  void resize(engine::Size pixels) { nextScreen_ = engine::Screen::fit(pixels); }

  /// The safe point: carries out what was queued.
  void update();
  /// Removes every scene at once.
  void clear();

 private:
  void change();
  void finishChange();

  engine::Engine& engine_;
  engine::Ref<Scene> running_;
  engine::Ref<Scene> leaving_;
  engine::Ref<engine::Node> overlay_;
  engine::ActionHandle transitionTimer_;
  std::unique_ptr<Scene> next_;
  Transition nextTransition_;
  std::optional<engine::Screen> nextScreen_;
  std::vector<std::shared_ptr<const void>> ahead_;
  bool backPressed_ = false;
  bool leftScene_ = false;  ///< The leaving scene has been removed, and this update frees it.
  std::future<void> trimming_;
};

}  // namespace zq
