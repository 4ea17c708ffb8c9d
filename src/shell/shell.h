#pragma once

#include <memory>
#include <string>

#include "framework/game_base.h"
#include "framework/package.h"
#include "shell/config.h"
#include "shell/count_product_time.h"
#include "shell/course_road.h"
#include "shell/module_loader.h"
#include "shell/sound_main.h"
#include "shell/tools_main.h"
#include "shell/umeng_data.h"

namespace shell {

/// What the shell remembers of the last launch record.
struct ShellState {
  LauncherFlags launcher;
  std::string machineLanguage;  ///< The device's, asked for once.
  std::string modulesName;      ///< The id of the package entered last.
  std::string currentPkgType;   ///< "2" for a course.
  bool selectBgmSwitch = true;  ///< Whether the course page plays its music.
  bool downLoadFromBundle = false;
  CourseState course;
};

/// The shell's game object, and what a host talks to. Its scene "gameplay" reads the host's launch record
/// each time it is built and enters the package that the record names.
class Shell : public zq::GameBase {
 public:
  Shell(zq::App& app, zq::Packages packages);
  /// Removes every scene first, since they refer to the shell or to its package.
  ~Shell() override;

  // For the host, between two frames.

  /// Brings up "gameplay" with the next tick.
  void startup();
  /// The answer to `AppStatus::ended`: releases the package and reads the launch record anew.
  void gameExit();
  /// The host's `zq::kEnterGameEvent`: reads the launch record anew, half a second later. Ignored until
  /// the launch road has got as far as `worldNotification`.
  void enterGameEvent();

  // For the shell's own scenes.

  /// From now on the host's event is heard, once however often this is called.
  void worldNotification() { listening_ = true; }
  /// Goes to the shell's "gameplay", whatever is running or about to run.
  void enterGameplay();
  /// Frees what the loaded package holds, if there is one. Its scenes must have been removed.
  void releaseGame();

  ShellState& state() { return state_; }
  ModuleLoader& modules() { return modules_; }
  CountProductTime& countProductTime() { return countProductTime_; }
  ToolsMain& toolsMain() { return toolsMain_; }
  ShellSounds& sounds() { return sounds_; }
  UmengDataMain umengMain() { return {app().host(), state_}; }

 protected:
  std::unique_ptr<zq::Scene> makeScene(std::string_view name, const std::any& params) override;

 private:
  ShellState state_;
  bool listening_ = false;
  std::unique_ptr<engine::Node> clock_;  // Carries the timers that outlast scenes.
  CountProductTime countProductTime_;
  ModuleLoader modules_;
  ShellSounds sounds_{app()};
  ToolsMain toolsMain_{*this};
};

}  // namespace shell
