/*
 * Takes the host's launch record through to a running package. onEnterGame parses it, settles the
 * language and checks the folder and id; entryOf fills in what the package kind leaves out;
 * enterModules selects the package's section of the store and picks the course road or the plain
 * one, by the package type that onEnterGame has put in the shell state. A failed check ends in
 * refuse, which tells the host the reason.
 */
#include "shell/launch_road.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "framework/app.h"
#include "shell/course_road.h"
#include "shell/launch_record.h"
#include "shell/shell.h"

namespace shell {
namespace {

constexpr std::string_view kCoursePackageType = "2";
constexpr std::string_view kSoundFolder = "res/i18n";

// The host tells its developer: only it knows whether an empty record is the end of play or a fault.
void refuse(Shell& shell, const std::string& reason) { shell.app().host().launchRefused(reason); }

// An unreadable folder counts as missing, because exists with an error_code returns false instead
// of throwing.
bool isValidPackage(const engine::Path& folder) {
  std::error_code unreadable;
  return exists(folder / "res/img/x2", unreadable) && exists(folder / "src", unreadable);
}

/// One path component, which cannot climb out of the folder it is joined to.
bool isPlainName(std::string_view id) {
  // Unsigned, because a signed char would make UTF-8 bytes above 0x7f negative and so refuse them
  // as control characters. An empty id passes here and is refused by entryOf.
  const auto isSpecial = [](unsigned char letter) { return letter == '/' || letter == '\\' || letter < ' '; };
  return id != "." && id != ".." && std::ranges::none_of(id, isSpecial);
}

std::string firstInScene(std::string_view id) {
  for (const auto& [package, scene] : kFirstInScenes) {
    if (package == id) return std::string(scene);
  }
  return {};
}

/// Nothing when the record lacks a field that its kind needs.
std::optional<PackageEntry> entryOf(const LaunchRecord& record, const engine::Path& root) {
  if (record.ident.empty() || !record.type) return std::nullopt;
  PackageEntry entry{.id = record.ident,
                     .packageFolder = record.subpkgPath,
                     .soundFolder = record.subsoundPath,
                     .sceneName = record.scene,
                     .title = record.title,
                     .desc = record.desc,
                     .params = record.params};
  switch (*record.type) {
    case PackageKind::downloaded:
      if (entry.packageFolder.empty() || entry.soundFolder.empty() || entry.sceneName.empty()) {
        return std::nullopt;
      }
      // Returns at once to keep the record's own sound folder, which is replaced below for the
      // other kinds.
      return entry;
    case PackageKind::builtIn:
      entry.packageFolder = root / kSubModulesFolder / entry.id;
      if (entry.sceneName.empty()) entry.sceneName = firstInScene(entry.id);
      break;
    case PackageKind::bundle:
      if (entry.packageFolder.empty()) return std::nullopt;
      // The record's scene is ignored for this kind. An unknown id leaves the name empty, which
      // enterModules refuses.
      entry.sceneName = firstInScene(entry.id);
      break;
  }
  entry.soundFolder = engine::Path(entry.packageFolder) / kSoundFolder;
  return entry;
}

void enterFoodPackage(Shell& shell, const zq::Package& package, const PackageEntry& entry) {
  zq::Host& host = shell.app().host();
  host.setCrashPackage(entry.id);
  host.silenceAnalytics();
  if (zq::Scene* scene = enterPackageScene(shell, package, entry)) reportShownAfter(*scene);
}

void enterModules(Shell& shell, const PackageEntry& entry) {
  zq::App& app = shell.app();
  // A downloaded package cannot come here without a scene, since entryOf has refused it; the other
  // kinds can, when firstInScene does not know the id.
  if (entry.sceneName.empty()) {
    showIncompleteToast(shell, entry);
    return refuse(shell, fmt::format("no first scene is known for the package \"{}\"", entry.id));
  }
  const zq::Package* package = shell.modules().find(entry.id);
  if (!package) return refuse(shell, fmt::format("there is no package \"{}\" in this build", entry.id));

  engine::log::info("entering \"{}\" at \"{}\" from {}, with the sounds of {}", entry.id, entry.sceneName,
                    entry.packageFolder, entry.soundFolder);
  // The section is chosen before the package starts, so that what it stores goes under its own id.
  app.store().setModule(entry.id);
  app.store().setCommon(false);
  shell.state().modulesName = entry.id;
  if (shell.state().currentPkgType == kCoursePackageType) {
    enterCourse(shell, *package, entry);
  } else {
    enterFoodPackage(shell, *package, entry);
  }
}

}  // namespace

void onEnterGame(Shell& shell) {
  zq::App& app = shell.app();
  const std::optional<LaunchRecord> record = LaunchRecord::fromJson(app.host().getGameInfo());
  if (!record) return refuse(shell, "the launch record is empty");

  ShellState& state = shell.state();
  if (state.machineLanguage.empty()) state.machineLanguage = app.host().deviceLanguage();
  state.selectBgmSwitch = record->bgmSwitch;
  state.currentPkgType = record->packageType;

  const engine::Path& root = app.engine().files().root();
  // An empty path is not checked, as a built-in package need not give one.
  if (!record->subpkgPath.empty() && !isValidPackage(root / record->subpkgPath)) {
    app.host().showToast("下载资源不完整...");
    return refuse(shell, fmt::format("the folder {} lacks res/img/x2 or src", record->subpkgPath));
  }

  // The device's language stands in for an absent one, but not for an empty string, which leaves
  // the app's language as it is.
  const std::string language = record->language.value_or(state.machineLanguage);
  if (!language.empty()) app.setLanguage(language);
  // The id names a folder and a section of the store, so an id that could name another is not used at all.
  const bool plainId = isPlainName(record->ident);
  // This comes before entryOf has checked the record, so a first launch that is refused further
  // down has still cleared its section.
  if (record->first && !record->ident.empty() && plainId) {
    engine::log::info("first launch of \"{}\": clearing what it has stored", record->ident);
    app.store().clearModuleUStore(record->ident);
  }
  // The host can still send a better record.
  shell.worldNotification();

  if (!plainId) return refuse(shell, fmt::format("the package id \"{}\" is not a plain name", record->ident));
  const std::optional<PackageEntry> entry = entryOf(*record, root);
  // entryOf gives nothing for a missing type too, so this test comes first to tell the host the
  // more exact reason.
  if (!record->type) return refuse(shell, "the record's type is none of the numbers 0, 1 and 2");
  if (!entry) return refuse(shell, "the record lacks an ident, folder or scene that its type needs");
  if (record->type == PackageKind::bundle) state.downLoadFromBundle = true;
  enterModules(shell, *entry);
}

zq::Scene* enterPackageScene(Shell& shell, const zq::Package& package, const PackageEntry& entry) {
  if (zq::CrashReporter* reporter = shell.app().host().crashReporter()) {
    reporter->setUserId(entry.id);
    reporter->setSceneName(entry.id);
  }
  // loadModule sets the search paths and creates the game object, so it has to come before the
  // scene is entered.
  zq::GameBase& game = shell.modules().loadModule(package, entry.packageFolder, entry.soundFolder);
  if (auto* course = dynamic_cast<zq::CourseGame*>(&game)) course->attach(shell.toolsMain());
  // Done before the scene is entered, so that sounds the scene starts are not cut off.
  shell.app().engine().audio().stopAll();
  zq::Scene* scene = game.enterScene(entry.sceneName, entry.params);
  if (!scene) {
    shell.releaseGame();
    refuse(shell, fmt::format("the package \"{}\" has no scene \"{}\"", entry.id, entry.sceneName));
  }
  return scene;
}

void showIncompleteToast(Shell& shell, const PackageEntry& entry) {
  shell.app().host().showToast(fmt::format("请求数据不完整->name:{}subpkgPath:{}subsoundPath:{}enterScene:{}",
                                           entry.id, entry.packageFolder, entry.soundFolder,
                                           entry.sceneName));
}

void reportShownAfter(zq::Scene& scene) {
  // Captures the host, not the scene, so the callback needs nothing of the scene when it runs.
  scene.afterEnter([&host = scene.app().host()] {
    host.appStatus(zq::AppStatus::shown);
    engine::log::info("the host's loading view may go");
  });
}

}  // namespace shell
