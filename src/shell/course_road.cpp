/*
 * Opens a course: on Android it loads the package just to copy its entrance table, then shows the
 * select scene if that table gives stage types, or has the tools enter a module directly if not.
 */
#include "shell/course_road.h"

#include "engine/core/log.h"
#include "framework/app.h"
#include "shell/select/select_scene.h"
#include "shell/shell.h"

namespace shell {

void enterCourse(Shell& shell, const zq::Package& package, const PackageEntry& entry) {
  engine::log::info("opening the course \"{}\"", entry.id);
  ShellState& state = shell.state();
  // The old flags are read before the assignment takes effect, so they survive while the last
  // course's table and umengName are cleared.
  state.course = {.entry = entry, .flags = state.course.flags};
  auto& info = state.course.entranceInfo;

  // The package runs only long enough to give its table, and only Android has a page for it.
  if (shell.app().host().platform() == zq::Platform::android) {
    // The table comes back as a copy, so it outlives the reset.
    info = entranceInfoOf(&shell.modules().loadModule(package, entry.packageFolder, entry.soundFolder));
    shell.modules().reset();
  }
  if (info) state.course.umengName = info->umengName ? info->umengName : info->packageName;
  state.launcher.initStatus = "1";

  if (info && info->type) {
    state.launcher.isParent = false;
    shell.enterScene(SelectScene::kName, SelectScene::Params{.isMainEnter = true});  // It reports itself.
  } else if (zq::Scene* scene = shell.toolsMain().enterModules()) {
    reportShownAfter(*scene);
  }
}

std::optional<zq::EntranceInfo> entranceInfoOf(const zq::GameBase* game) {
  const auto* course = dynamic_cast<const zq::CourseGame*>(game);
  return course ? course->entranceInfo : std::nullopt;
}

}  // namespace shell
