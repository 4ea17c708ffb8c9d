/*
 * Builds the course page and handles the way out of it. Rendering releases the last package, then
 * puts the stages on one layer and the back button on another, with the stored counts beside it
 * when the version name is "experience". The back button and the keypad's back handler end in the
 * same method, which sets the launcher's flags and then tells the host that the game has ended.
 */
#include "shell/select/select_scene.h"

#include <nlohmann/json.hpp>

#include "engine/render/label.h"
#include "framework/scale_button.h"
#include "shell/select/main_layer.h"
#include "shell/shell.h"

namespace shell {
namespace {

using namespace engine;

// Entries 0 to 3 of the stored table are stages; the entry after them, index 4, holds the time as
// "min" and "sec".
constexpr size_t kCountedStages = 4;

/// A number of the stored counters as text; nothing when it is missing.
std::optional<std::string> counter(const nlohmann::json& table, size_t entry, const char* field) {
  // Reading a missing key from a constant JSON value is undefined, so each level is checked before
  // it is used.
  if (!table.is_array() || entry >= table.size() || !table[entry].contains(field)) return std::nullopt;
  const nlohmann::json& value = table[entry][field];
  // dump() would leave the quotation marks on a string, so strings are taken as they are; the
  // number 3 becomes "3".
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

SelectScene::SelectScene(Shell& shell, Params params)
    : Scene(shell, std::string(kName)), shell_(shell), params_(params) {}

void SelectScene::onRender() {
  Scene::onRender();
  shell_.releaseGame();
  // The touch lock set by returnToGameplay is held until the page has been entered, so no tap
  // arrives during the change of scenes.
  afterEnter([this] { app().locks() = {}; });
  app().host().removeAd();

  loadLayer<MainLayer>("main", shell_, params_.isMainEnter);
  auto& buttons = loadLayer<zq::Layer>("button");
  loadBackButton(buttons);
  if (shell_.toolsMain().getVersionName() == "experience") loadEnterNum(buttons);
}

void SelectScene::loadBackButton(zq::Layer& buttons) {
  const zq::ScaleButton::Definition definition{
      .image = "select/btn_back.png", .onTap = [this] { btnBackFun(); }, .tapSound = fx::tapClass};
  buttons.addAt<zq::ScaleButton>(10000, definition)
      .setName("btnBack")
      .setPosition({kButtonInset - 10, screen().height - 55});
}

void SelectScene::loadEnterNum(zq::Layer& buttons) {
  const nlohmann::json table =
      app().store().getTable(shell_.state().modulesName + "_MODULE_ENTER_FINISH_COUNT");
  const auto write = [&](const std::string& text, Vec2 point) {
    buttons.addAt<Label>(100, text, TextStyle{.fontSize = 25, .color = kBlack})
        .setPosition(screen().at(point));
  };
  for (size_t stage = 0; stage < kCountedStages; ++stage) {
    // The four columns stand at 160, 380, 600 and 820.
    const double x = 160 + 220.0 * stage;
    if (const auto entered = counter(table, stage, "enterTime")) write("进入：" + *entered, {x, 100});
    if (const auto finished = counter(table, stage, "finishTime")) write("完成：" + *finished, {x, 50});
  }
  const auto minutes = counter(table, kCountedStages, "min"), seconds = counter(table, kCountedStages, "sec");
  if (minutes && seconds) write(*minutes + ":" + *seconds, {800, 400});
}

void SelectScene::btnBackFun() {
  // The flags have to stand before the host is told, since its answer may start the next launch.
  LauncherFlags& launcher = shell_.state().launcher;
  const zq::Platform platform = app().host().platform();
  if (platform == zq::Platform::android) launcher.isParent = true;
  if (platform == zq::Platform::iPhone || platform == zq::Platform::iPad) launcher.hasEnterGame = false;
  launcher.initStatus = "0";
  app().host().appStatus(zq::AppStatus::ended);
}

}  // namespace shell
