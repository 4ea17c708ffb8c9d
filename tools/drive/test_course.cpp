/*
 * Builds a small course whose entrance data come from a launch record in JSON. `testCourse` only
 * keeps the record's text; when the package starts, it is parsed, `entranceOf` lays its entrance
 * over some defaults, and the course is made from the result. The course answers nearly every
 * scene name with the same kind of scene, which puts the shell's services under buttons and
 * touches.
 */
#include "drive/test_course.h"

#include <nlohmann/json.hpp>

#include "engine/core/outside_json.h"
#include "engine/render/color_layer.h"
#include "engine/render/label.h"
#include "framework/app.h"
#include "framework/course.h"

namespace drive {
namespace {

using namespace engine;
using nlohmann::json;

zq::EntranceInfo entranceOf(const json& record) {
  json table{{"type", {1, 4, 5, 6}}, {"unlock", {true, false, false, false}}, {"umengName", "testcourse"}};
  // A merge patch replaces arrays as a whole, and a null in the record removes the default.
  if (record.contains("entrance")) table.merge_patch(record["entrance"]);

  zq::EntranceInfo info{.sceneNames = table.value("sceneNames", std::vector<std::string>{})};
  if (table.contains("type")) info.type = table["type"].get<std::vector<int>>();
  if (table.contains("umengName")) info.umengName = table["umengName"].get<std::string>();
  // Either a list of flags or a single number will do. If the record removed the key, the lookup
  // yields null, neither line applies and `info` keeps its own default.
  if (table["unlock"].is_array()) info.unlock = table["unlock"].get<zq::EntranceInfo::Flags>();
  if (table["unlock"].is_number()) info.unlock = table["unlock"].get<int>();
  // There is no default colour in the table, so without one in the record this is null and is
  // skipped. An array of fewer than three numbers throws.
  if (const json& rgb = table["bgColor"]; rgb.is_array())
    info.bgColor = Color{rgb.at(0), rgb.at(1), rgb.at(2)};
  return info;
}

/// Opens with its interlude, and then offers one of everything that the shell does for a course.
class StageScene : public zq::Scene {
 public:
  StageScene(zq::CourseGame& course, std::string name, int stage)
      : Scene(course, std::move(name)), tools_(course.toolsMain()), stage_(stage) {}

  // The back button below calls this too, so key and button both return with true, while the skip
  // button passes false.
  void onKeypadBackHandler() override { tools_.returnToGameplay(true); }

 protected:
  void onRender() override {
    Scene::onRender();
    auto& main = loadLayer<zq::Layer>("main");
    main.add<ColorLayer>(Color::hex(0x8fd8c4)).bindTouch({.ended = [this, &main](const Touch& touch) {
      tools_.clickEff(main, touch.position);
    }});
    auto& answer = main.add<Label>(std::to_string(stage_), TextStyle{.fontSize = 160});
    // The name lets a script find the label with `Player::named`.
    answer.setName("answer").setPosition(screen().centre()).bindPress([this, &answer] {
      tools_.rightEffect(answer);
    });

    auto& buttons = loadLayer<zq::Layer>("button");
    tools_.loadBackButton(buttons, [this] { onKeypadBackHandler(); });
    tools_.loadSkipButton(buttons, [this] { tools_.returnToGameplay(false); });
    addCurtainButton(buttons, zq::CurtainType::discs, 60);
    addCurtainButton(buttons, zq::CurtainType::rollingIcon, 160);
    tools_.loadChapterLoading(*this, {}, stage_);
  }

 private:
  void addCurtainButton(Node& buttons, zq::CurtainType type, double x) {
    // Copies the type and `this`, since the callbacks run after this function has returned. The
    // inner one removes the same type of curtain that the outer one added.
    const auto pass = [=, this] { tools_.addCurtain([=, this] { tools_.removeCurtain({}, type); }, type); };
    tools_.loadCommonButton({.parent = buttons,
                             .imgName = "g/button/btn_next.png",
                             .callBack = pass,
                             .pos = {x, 60},
                             .name = "curtain",
                             .issubmit = false});
  }

  zq::CourseTools& tools_;
  int stage_;
};

class TestCourse : public zq::CourseGame {
 public:
  // Assigned in the body, because a member of the base class cannot stand in the initialiser list.
  TestCourse(zq::App& app, zq::EntranceInfo info) : CourseGame(app) { entranceInfo = std::move(info); }

 protected:
  std::unique_ptr<zq::Scene> makeScene(std::string_view name, const std::any& params) override {
    // One name that gives no scene, so that a launch can also ask for a scene the course does not
    // have.
    if (name == "missing") return nullptr;
    // The pointer form gives null instead of throwing when the parameters hold no JSON; the stage
    // is then 0, as it is when the record lacks the key.
    const auto* record = std::any_cast<json>(&params);
    return std::make_unique<StageScene>(*this, std::string(name),
                                        record ? record->value("currentModule", 0) : 0);
  }
};

}  // namespace

zq::Package testCourse(const std::string& launchRecord) {
  // The text is captured by value, since `start` may run after the caller's string is gone.
  return {.id = "testcourse", .start = [launchRecord](zq::App& app, zq::Launcher&) {
            const json record = engine::parseOutsideJson(launchRecord, "the launch record");
            return std::make_unique<TestCourse>(app, entranceOf(record));
          }};
}

}  // namespace drive
