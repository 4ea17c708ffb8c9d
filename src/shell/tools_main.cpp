/*
 * Leads into a course's stages and out again, and answers what the scenes ask about screen,
 * version and advertising. Entering combines the stored package entry with the caller's stage and
 * scene name; leaving reports to the host, sets the flags and the touch lock, and picks the next
 * scene. These methods share the shell's course state, so the order in which they read and write
 * it matters. Curtains and chapter loadings are nodes laid over a parent, and their callbacks are
 * handed on to them.
 */
#include "shell/tools_main.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/nine_slice.h"
#include "framework/app.h"
#include "shell/base_curtain.h"
#include "shell/chapter_loading_main.h"
#include "shell/select/select_scene.h"
#include "shell/shell.h"

namespace shell {
namespace {

constexpr int kTransitionZ = 9999;
constexpr int kMaskZ = 99999;
constexpr double kLargestSmallYFactor = 1.185;

}  // namespace

zq::CourseFlags& ToolsMain::flags() { return shell_.state().course.flags; }

bool ToolsMain::screenSize() const {
  const zq::Platform platform = shell_.app().host().platform();
  // On these two platforms the device decides and the screen's proportions are not looked at.
  if (platform == zq::Platform::iPhone || platform == zq::Platform::iPad)
    return platform == zq::Platform::iPad;
  // The small tolerance keeps a factor that equals the limit but for rounding on the small side:
  // 1.185 gives false, 1.2 gives true.
  return shell_.app().engine().screen().yFactor - kLargestSmallYFactor > 1e-8;
}

void ToolsMain::getTlwModuleIsAd() {
  zq::Host& host = shell_.app().host();
  // A host that cannot tell counts as showing a banner, so room is kept for one.
  flags().tlwModuleIsAd = host.platform() == zq::Platform::desktop || host.checkBanner().value_or(true);
  flags().tlwModuleIsAdAdjust = flags().tlwModuleIsAd && !screenSize();
}

engine::Node* ToolsMain::showAdMask(Node& parent) {
  // The mask stands in for a banner on the desktop; elsewhere the caller gets null and must allow
  // for it.
  if (!flags().tlwModuleIsAd || shell_.app().host().platform() != zq::Platform::desktop) return nullptr;
  return &parent.addAt<engine::NineSlice>(kMaskZ, "blank.png", engine::Size{575, 75})
              .setColor(engine::kBlack)
              .setAnchor({0.5, 1})
              .setPosition({parent.screen().width / 2, parent.screen().height})
              .setOpacity(150);
}

std::string ToolsMain::getVersionName() const {
  std::string digits = shell_.app().host().getVersionName();
  // Without the dots, "99.0.00001" and "99000001" count as the same version.
  std::erase(digits, '.');
  if (digits == "99000001") return "inside";
  return digits == "99000002" || digits == "99000003" ? "experience" : "test";
}

zq::Scene* ToolsMain::enterModules(std::optional<int> stage, std::optional<std::string> sceneName) {
  // A copy, so the scene name and stage of this call do not stay behind in the course state.
  PackageEntry entry = shell_.state().course.entry;
  entry.sceneName = sceneName.value_or(entry.sceneName);
  entry.params = stage ? nlohmann::json{{"currentModule", *stage}} : nlohmann::json::object();
  const zq::Package* package = shell_.modules().find(entry.id);
  // An empty scene name given by the caller replaces the stored one too, and ends here with the
  // toast.
  if (!package || entry.sceneName.empty()) {
    showIncompleteToast(shell_, entry);
    return nullptr;
  }
  // A refusal here is silent and leaves isInModule as it was.
  if (!shell_.isExecEnterScene()) return nullptr;
  zq::Scene* scene = enterPackageScene(shell_, *package, entry);
  flags().isInModule = scene != nullptr;
  return scene;
}

// Both destinations release the package and the touch lock, once the stage's scene has gone.
void ToolsMain::returnToGameplay(bool isBackToSelect) {
  ShellState& state = shell_.state();
  // Read now, because the package it comes from is released by the next scene.
  const auto current = entranceInfoOf(shell_.modules().game());
  if (current && !current->courseName.empty()) engine::log::info("leaving \"{}\"", current->courseName);

  // Must be asked before entranceInfo is replaced below, as the answer is taken from the info
  // stored there.
  const bool isGuide = isGuideModule();
  if (isGuide) {
    shell_.umengMain().umengGuideModule();
  } else {
    // Going straight to "gameplay" counts as finishing the course; going back to the course page
    // does not.
    shell_.umengMain().umengMainOpModuleFinish(!isBackToSelect);
  }
  state.course.entranceInfo = current;
  flags().tlwModuleIsAd = false;
  shell_.app().locks().globalTouchLock = true;

  // A guide, or a package of type "1", goes to "gameplay" even when the caller asked for the
  // course page.
  if (!isBackToSelect || isGuide || state.currentPkgType == "1") return shell_.enterGameplay();
  flags().isInModule = false;
  state.launcher.isParent = false;
  shell_.app().director().replaceScene(shell_.wrapScene(SelectScene::kName));
}

bool ToolsMain::isGuideModule() const {
  const auto& info = shell_.state().course.entranceInfo;
  // A guide is marked by an unlock list that is present but empty; missing info or another kind of
  // unlock value gives false.
  const auto* open = info ? std::get_if<zq::EntranceInfo::Flags>(&info->unlock) : nullptr;
  return open && open->empty();
}

engine::Node& ToolsMain::loadChapterLoading(Node& parent, engine::Callback callBack, int curStage) {
  const auto info = entranceInfoOf(shell_.modules().game());
  // Stages count from 1: with types {3, 5}, stage 2 gives 5, while stages 0 and 3 are outside the
  // list and give 1.
  const bool listed = info && info->type && curStage >= 1 && curStage <= int(info->type->size());
  return parent.addAt<ChapterLoadingMain>(kTransitionZ, shell_, listed ? (*info->type)[curStage - 1] : 1,
                                          std::move(callBack));
}

BaseCurtain& ToolsMain::makeCurtain(engine::Callback callBack, Node* parent) {
  // Without a parent the curtain goes on the running scene, so one must be running then.
  if (!parent) parent = shell_.app().director().getRunningScene();
  engine::log::debug("a curtain passes over \"{}\"", parent->name());
  shell_.sounds().soundMain.playSound(fx::curtain);
  return parent->addAt<BaseCurtain>(kTransitionZ, shell_.app().locks(), std::move(callBack));
}

void ToolsMain::addCurtain(engine::Callback callBack, zq::CurtainType type, Node* parent) {
  BaseCurtain& curtain = makeCurtain(std::move(callBack), parent);
  type == zq::CurtainType::discs ? curtain.drawCircle() : curtain.moveInCircle();
}

void ToolsMain::removeCurtain(engine::Callback callBack, zq::CurtainType type, Node* parent) {
  BaseCurtain& curtain = makeCurtain(std::move(callBack), parent);
  type == zq::CurtainType::discs ? curtain.removeCircle() : curtain.moveOutCircle();
}

}  // namespace shell
