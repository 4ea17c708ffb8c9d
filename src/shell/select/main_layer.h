#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/course.h"
#include "framework/scene.h"
#include "shell/select/base_scroll_view.h"

namespace shell {

class Shell;

/// The course page's background, title and row of stages. An open stage is entered by a tap.
class MainLayer : public zq::Layer {
 public:
  MainLayer(Shell& shell, bool isMainEnter) : shell_(shell), isMainEnter_(isMainEnter) {}

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;
  void onDestructor() override;
  engine::Claim onTouchBegan(const engine::Touch& touch) override;
  engine::Follow onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

 private:
  struct Entrance {
    engine::Ref<Node> icon;
    int index;  ///< From 1.
    bool unlock;
  };

  void loadBg();
  void loadEntrance();
  void loadTitle();
  void loadDesc();

  void touchBeganEntranceIcon(engine::Vec2 point);
  void touchEndEntranceIcon();
  void refuse(Node& icon);
  void isCourseOver();
  void autoEnter(int stage, const std::optional<std::string>& sceneName);
  /// Takes no more touches, plays `flourish` on the stage's icon, and enters.
  void enter(int stage, const std::optional<std::string>& sceneName, engine::Action flourish);

  std::optional<std::string> sceneNameOf(int stage) const;
  engine::Vec2 headingAt(double height) const;

  Shell& shell_;
  bool isMainEnter_;
  zq::EntranceInfo info_;  // Empty when the course has none.
  std::vector<Entrance> entrances_;
  std::optional<Entrance> targetEntrance_;
  bool playLockSound_ = false;
  std::optional<BaseScrollView> myScrollView_;
};

}  // namespace shell
