/*
 * Declares the set of helpers through which a course's scenes reach the shell: entering and
 * leaving stages, corner buttons, curtains and tap effects. It holds no state of its own; what the
 * methods remember lies in the course state of the shell it refers to. The public loaders for back
 * and skip buttons all end in loadCommonButton, and both curtain calls begin in makeCurtain.
 */
#pragma once

#include "framework/course.h"

namespace shell {

class BaseCurtain;
class Shell;

/// How far the columns of corner buttons stand from the screen's sides.
inline constexpr double kButtonInset = 60;

/// The shell's side of `zq::CourseTools`, where each operation is described.
class ToolsMain final : public zq::CourseTools {
 public:
  // Stores the reference and does nothing more with it, because the shell builds this object as a
  // member, before the body of its own constructor runs.
  explicit ToolsMain(Shell& shell) : shell_(shell) {}

  zq::CourseFlags& flags() override;
  bool screenSize() const override;
  void getTlwModuleIsAd() override;
  Node* showAdMask(Node& parent) override;
  std::string getVersionName() const override;

  zq::Scene* enterModules(std::optional<int> stage = {}, std::optional<std::string> sceneName = {}) override;
  void returnToGameplay(bool isBackToSelect) override;
  bool isGuideModule() const override;

  Node& loadChapterLoading(Node& parent, engine::Callback callBack, int curStage) override;
  void addCurtain(engine::Callback callBack, zq::CurtainType type, Node* parent) override;
  void removeCurtain(engine::Callback callBack, zq::CurtainType type, Node* parent) override;

  // Gives null when the description carries no parent.
  Node* loadCommonButton(zq::CommonButton button) override;
  Node& loadBackButton(Node& parent, engine::Callback callBack) override;
  Node& loadSkipButton(Node& parent, engine::Callback callBack, bool issubmit) override;
  Node& loadSkipButton2(Node& parent, engine::Callback callBack, bool issubmit) override;
  zq::ButtonType getButtonType(const Node& node) const override;
  // Moves the item at once to the nearest allowed place, so it is to be called after each change
  // of position.
  void limitMove(const zq::MoveLimits& limits) override;

  void clickEff(Node& parent, engine::Vec2 point) override;
  void rightEffect(engine::Ref<Node> node, std::optional<engine::Vec2> pos, int z, double size) override;
  void delayRemove(engine::Ref<Node> node, engine::Seconds time) override;

 private:
  BaseCurtain& makeCurtain(engine::Callback callBack, Node* parent);
  Node& loadSkip(Node& parent, std::string imgName, engine::Callback callBack, bool issubmit);

  // The shell owns this object and therefore outlives it.
  Shell& shell_;
};

}  // namespace shell
