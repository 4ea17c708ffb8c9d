/*
 * Draws the page on which a course's stages are picked, and enters the chosen one. onRender builds
 * the background, icons and headings; touches then go both to the icons and to the scroll view,
 * whose drag flag decides whether a touch was a tap that enters. The page can also enter the
 * latest open stage by itself once it has appeared, and both ways meet in enter. Stages count from
 * 1, so a stage's icon sits at stage - 1 in entrances_.
 */
#include "shell/select/main_layer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/render/color_layer.h"
#include "engine/render/label.h"
#include "engine/render/texture_cache.h"
#include "shell/shell.h"

namespace shell {
namespace {

using namespace engine;
using Flags = zq::EntranceInfo::Flags;

constexpr Color kDefaultBgColor{25, 178, 255};
constexpr Color kClosedTint{210, 210, 210};
constexpr const char* kDefaultTitle = "今日课程";
constexpr double kIconPitch = 210;

struct StageWord {
  const char* text;
  Color color;
};
constexpr std::array<StageWord, 6> kStageWords{{{"学", {46, 179, 104}},
                                                {"唱", {135, 120, 251}},
                                                {"做", {97, 127, 255}},
                                                {"玩", {255, 116, 185}},
                                                {"练", {255, 137, 48}},
                                                {"看", {255, 132, 125}}}};

/// Up to four stages are centred; a longer row starts at the left.
double firstIconX(size_t stages, const Screen& screen) {
  // On a screen 1280 wide, three stages start at 640 - 210 = 430. The cast to double keeps stages
  // - 1 from wrapping round when there are none.
  if (stages <= 4) return screen.width / 2 - kIconPitch * (double(stages) - 1) / 2;
  return screen.xOffset + (screen.xOffset > 0 ? 60 : 120);
}

// A count of 2 opens stages 1 and 2; with a list, a stage past its end is closed; with neither,
// the first stage alone is open.
bool isOpen(const zq::EntranceInfo& info, size_t stage) {
  if (const int* count = std::get_if<int>(&info.unlock)) return int(stage) <= *count;
  if (const Flags* flags = std::get_if<Flags>(&info.unlock))
    return stage <= flags->size() && (*flags)[stage - 1];
  return stage == 1;
}

Node& addIcon(Node& row, int type) {
  // A type is its position in kStageWords plus one; an unknown type shows as 1 instead of reading
  // past the table.
  if (type < 1 || type > int(kStageWords.size())) type = 1;
  const StageWord& word = kStageWords[type - 1];
  auto& icon = row.add<Sprite>(fmt::format("select/{}.png", type));
  icon.add<Label>("一起", TextStyle{.fontSize = 23, .color = {95, 95, 95}}).setPosition({61, 32});
  icon.add<Label>(word.text, TextStyle{.fontSize = 28, .color = word.color}).setPosition({100, 33});
  return icon;
}

// Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so a three-byte Chinese
// character counts once.
double countCharacters(std::string_view utf8) {
  return double(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

}  // namespace

void MainLayer::onRender() {
  Layer::onRender();
  CourseState& course = shell_.state().course;
  course.flags.isInModule = false;
  if (course.entranceInfo) {
    // Written into the record itself: a guide module that has been shown here is one no longer.
    if (Flags* flags = std::get_if<Flags>(&course.entranceInfo->unlock)) {
      // An empty list has no front to write to, so it grows to one entry first.
      flags->resize(std::max<size_t>(flags->size(), 1));
      flags->front() = true;
    }
    // Taken after the edit, so that isOpen and isCourseOver see the first stage as open.
    info_ = *course.entranceInfo;
  }
  loadBg();
  loadEntrance();
  loadTitle();
  loadDesc();
  bindTouch(kEverywhere);
}

void MainLayer::loadBg() {
  add<ColorLayer>(info_.bgColor.value_or(kDefaultBgColor).withAlpha(255));
  // The picture may arrive after the row and the headings, whose order of 10 and 100 keeps them
  // above it.
  engine().textures().loadInBackground("select/bg.png", *this, [this] {
    add<Sprite>("select/bg.png").setPosition(screen().centre()).setScale(2);
  });
}

void MainLayer::loadEntrance() {
  const std::vector<int> types = info_.type.value_or(std::vector{1, 4, 5, 6});
  Node& row = addAt<Node>(10).setName("row");
  Vec2 place{firstIconX(types.size(), screen()), screen().height / 2 - 35};
  for (size_t stage = 1; stage <= types.size(); ++stage, place.x += kIconPitch) {
    const bool open = isOpen(info_, stage);
    Node& icon = addIcon(row, types[stage - 1]).setName(fmt::format("stage{}", stage)).setPosition(place);
    if (!open) icon.setColor(kClosedTint);
    entrances_.push_back({icon, int(stage), open});
    if (stage < types.size())
      row.add<Sprite>("select/arrow.png").setPosition(place + Vec2{kIconPitch / 2, 0});
  }

  // The view is made even for an empty row, because the touch handlers call it in any case; a
  // width of 0 then keeps the row still.
  BaseScrollView::Definition view{.containerNode = row};
  if (!entrances_.empty()) {
    view.containerCW = entrances_.back().icon->boundingBox().right();
    view.offLeftX = entrances_.front().icon->boundingBox().x;
  }
  myScrollView_.emplace(view);
}

Vec2 MainLayer::headingAt(double height) const {
  return screen().centre() + Vec2{0, height + screen().yOffset / 1.6};
}

void MainLayer::loadTitle() {
  const std::string& given = shell_.state().course.entry.title;
  const std::string text = given.empty() ? kDefaultTitle : given;
  Node& title = addAt<Node>(100).setPosition(headingAt(185));
  // Four characters stretch the ribbon to 2; three would give 1.5 and are held at 1.8.
  const auto& ribbon =
      title.addAt<Sprite>(1, "select/title_bg1.png").setScale({std::max(countCharacters(text) / 2, 1.8), 1});
  // One picture serves both ends: its anchor at the right edge makes it meet the ribbon on the
  // left, and a scale of -1 mirrors it for the right.
  for (const double side : {-1, 1}) {
    title.add<Sprite>("select/title_bg2.png")
        .setAnchor({1, 0.5})
        .setScale({-side, 1})
        .setPosition({side * ribbon.boundingBox().width / 2, -4});
  }
  title.addAt<Label>(1, text, TextStyle{.fontSize = 35}).setPosition({0, 3});
}

void MainLayer::loadDesc() {
  const std::string& text = shell_.state().course.entry.desc;
  if (text.empty()) return;
  addAt<Label>(100, text, TextStyle{.fontSize = 28, .outlineWidth = 2, .outlineColor = {4, 158, 255}})
      .setPosition(headingAt(110));
}

void MainLayer::onEnterTransitionFinish() {
  shell_.toolsMain().getTlwModuleIsAd();
  zq::Host& host = shell_.app().host();
  if (host.platform() != zq::Platform::desktop) host.appStatus(zq::AppStatus::shown);
  if (shell_.state().selectBgmSwitch) shell_.sounds().soundMain.playMusicBackground();
  if (isMainEnter_) isCourseOver();
}

void MainLayer::onDestructor() { engine().audio().stopMusic(); }

Claim MainLayer::onTouchBegan(const Touch& touch) {
  touchBeganEntranceIcon(touch.position);
  myScrollView_->touchBgBegan(touch.position.x);
  return Claim::swallow;
}

Follow MainLayer::onTouchMoved(const Touch& touch) {
  myScrollView_->touchBgMove(touch.position.x);
  return Follow::keep;
}

void MainLayer::onTouchEnded(const Touch&) {
  // Ending the scroll leaves isMoveBg as it was, so touchEndEntranceIcon can still tell a drag
  // from a tap.
  myScrollView_->touchBgEnded();
  touchEndEntranceIcon();
}

void MainLayer::touchBeganEntranceIcon(Vec2 point) {
  for (const Entrance& entrance : entrances_) {
    if (!entrance.icon->isTouchInside(point)) continue;
    shell_.sounds().soundEffect.playSound(fx::tapClass);
    if (entrance.unlock) {
      targetEntrance_ = entrance;
      entrance.icon->setScale(0.8).stopAllActions();
    } else {
      refuse(*entrance.icon);
    }
  }
}

void MainLayer::refuse(Node& icon) {
  // The flag lets the voice finish before it can play again, while the icon still shakes at a
  // further tap.
  if (!std::exchange(playLockSound_, true)) {
    SoundMain& soundMain = shell_.sounds().soundMain;
    soundMain.playSound(voice::locked);
    plan(soundMain.getVoiceTime(voice::locked, 3), [this] { playLockSound_ = false; });
  }
  icon.run(repeat(2, sequence(moveBy(0.1, {10, 0}), moveBy(0.1, {-10, 0}))));
}

void MainLayer::touchEndEntranceIcon() {
  const auto target = std::exchange(targetEntrance_, std::nullopt);
  if (!target) return;
  if (myScrollView_->isMoveBg()) {
    target->icon->run(eased(Ease::sineOut, scaleTo(0.2, 1)));
  } else {
    enter(target->index, sceneNameOf(target->index), eased(Ease::sineOut, scaleTo(0.1, 1.2)));
  }
}

void MainLayer::isCourseOver() {
  if (const Flags* flags = std::get_if<Flags>(&info_.unlock)) {
    // The index of the first closed flag, counted from 0, is also the number of the open stage
    // before it: true, true, false gives 2.
    const auto closed = std::ranges::find(*flags, false);
    if (closed != flags->end()) autoEnter(int(closed - flags->begin()), std::nullopt);
  } else if (const int* count = std::get_if<int>(&info_.unlock)) {
    if (*count < int(entrances_.size())) autoEnter(*count, sceneNameOf(*count));
  }
}

void MainLayer::autoEnter(int stage, const std::optional<std::string>& sceneName) {
  // A count of 0 ends here, as does a flag list that stays open beyond the row.
  if (stage < 1 || stage > int(entrances_.size())) return;
  enter(stage, sceneName,
        sequence(delay(1), eased(Ease::sineOut, scaleTo(0.2, 0.8)), eased(Ease::backOut, scaleTo(0.3, 1.2))));
}

void MainLayer::enter(int stage, const std::optional<std::string>& sceneName, Action flourish) {
  // Touches stay off during the flourish, so no second stage can be chosen; they return if nothing
  // was entered.
  unbindTouch();
  Node& icon = *entrances_[stage - 1].icon;
  // The scene name is captured by value, since the caller's string is gone when the flourish ends.
  icon.line(std::move(flourish), [=, this, &icon] {
    if (shell_.toolsMain().enterModules(stage, sceneName)) return;
    icon.setScale(1);
    bindTouch(kEverywhere);
  });
}

std::optional<std::string> MainLayer::sceneNameOf(int stage) const {
  if (stage < 1 || stage > int(info_.sceneNames.size())) return std::nullopt;
  return info_.sceneNames[stage - 1];
}

}  // namespace shell
