#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/node.h"
#include "framework/game_base.h"

// What a course package and the shell know of each other.
namespace zq {

/// A course's table of stages, from which the shell builds its entrance page.
struct EntranceInfo {
  using Flags = std::vector<bool>;

  /// One a stage, from 1 to 6: learn, sing, make, play, practise, watch. Without it there is no page.
  std::optional<std::vector<int>> type;
  /// The open stages: a flag each, or how many from the first. No flags at all mark a guide module.
  std::variant<std::monostate, Flags, int> unlock;
  std::vector<std::string> sceneNames;
  std::optional<engine::Color> bgColor;
  std::string courseName;
  std::optional<std::string> umengName;
  std::optional<std::string> packageName;
};

/// Which top corners of a scene hold a visible button.
enum class ButtonType { none, left, right, both };

enum class CurtainType { discs = 1, rollingIcon };

struct MoveLimits {
  engine::Ref<engine::Node> moveItem;
  double maxTop = 80;  ///< The top margin under an advert banner.
  double minTop = 0;   ///< The top margin otherwise.
  double marginLeft = 0;
  double marginRight = 0;
  double marginBottom = 0;
  std::optional<engine::Rect> boundingRect;  ///< The part of the item that counts, in its own coordinates.
};

struct CommonButton {
  engine::Ref<engine::Node> parent;
  std::string imgName;
  engine::Callback callBack;
  engine::Vec2 pos;
  std::string name;      ///< "back", "home" and "skip" count as corner buttons.
  bool issubmit = true;  ///< Takes one tap only.
};

/// The flags that the shell and a course share. They outlast a stage.
struct CourseFlags {
  bool isAdOn = false;               ///< Adverts are switched on. Only a course sets it.
  bool tlwModuleIsAd = false;        ///< The banner shows.
  bool tlwModuleIsAdAdjust = false;  ///< It shows on a small screen, where a layout should make room.
  bool gioIsSkipBtn = false;         ///< A skip button was tapped within the last half second.
  bool guideModuleFinish = false;    ///< Set by a guide module that has been played to its end.
  bool isInModule = false;           ///< A stage is running.
};

/// The shell's operations for course packages.
class CourseTools {
 public:
  using Node = engine::Node;

  virtual ~CourseTools() = default;

  virtual CourseFlags& flags() = 0;
  /// Whether the screen counts as large.
  virtual bool screenSize() const = 0;
  /// Asks the host whether its banner shows, and sets the flags.
  virtual void getTlwModuleIsAd() = 0;
  /// Where desktop builds would have the banner, shades its place. Null elsewhere.
  virtual Node* showAdMask(Node& parent) = 0;
  /// The host's build class: "test", "inside" or "experience".
  virtual std::string getVersionName() const = 0;

  /// Starts the package afresh and enters `sceneName`, or else the launch record's scene, with the JSON
  /// {"currentModule": stage}. Null when nothing was entered.
  virtual Scene* enterModules(std::optional<int> stage = {}, std::optional<std::string> sceneName = {}) = 0;
  /// Leaves the package: `isBackToSelect` when the child has left the stage, false when it is completed.
  virtual void returnToGameplay(bool isBackToSelect) = 0;
  virtual bool isGuideModule() const = 0;

  /// The title card of a stage, counted from 1. It calls back as it begins to open.
  virtual Node& loadChapterLoading(Node& parent, engine::Callback callBack, int curStage) = 0;
  /// Covers `parent`, by default the running scene. The discs lock touches until they are removed.
  virtual void addCurtain(engine::Callback callBack, CurtainType type = CurtainType::discs,
                          Node* parent = nullptr) = 0;
  virtual void removeCurtain(engine::Callback callBack, CurtainType type = CurtainType::discs,
                             Node* parent = nullptr) = 0;

  /// Null without a parent.
  virtual Node* loadCommonButton(CommonButton button) = 0;
  virtual Node& loadBackButton(Node& parent, engine::Callback callBack) = 0;
  virtual Node& loadSkipButton(Node& parent, engine::Callback callBack, bool issubmit = true) = 0;
  virtual Node& loadSkipButton2(Node& parent, engine::Callback callBack, bool issubmit = true) = 0;
  virtual ButtonType getButtonType(const Node& node) const = 0;
  /// Pushes a dragged node back onto the screen, and clear of the banner or else of the corner buttons.
  virtual void limitMove(const MoveLimits& limits) = 0;

  /// The burst under a finger.
  virtual void clickEff(Node& parent, engine::Vec2 point) = 0;
  /// The burst for a right answer, by default in the middle of `node`.
  virtual void rightEffect(engine::Ref<Node> node, std::optional<engine::Vec2> pos = {}, int z = 99999,
                           double size = 1) = 0;
  virtual void delayRemove(engine::Ref<Node> node, engine::Seconds time) = 0;
};

/// The game object of a course package.
class CourseGame : public GameBase {
 public:
  using GameBase::GameBase;

  /// There once the shell has attached it, which is before the first scene is made.
  CourseTools& toolsMain() const { return *toolsMain_; }
  void attach(CourseTools& toolsMain) { toolsMain_ = &toolsMain; }

  /// The shell reads it when the course is opened and whenever a stage is left, so a stage may open the next.
  std::optional<EntranceInfo> entranceInfo;

 private:
  CourseTools* toolsMain_ = nullptr;
};

}  // namespace zq
