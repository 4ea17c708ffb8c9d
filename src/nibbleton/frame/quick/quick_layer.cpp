/*
 * Shows a page of stage buttons and, once one is tapped, that stage's chains as columns of labels
 * that each enter a scene. Both pages live in this one layer: loadBtns hides firstPage_ and adds
 * the labels beside it, and goBack reads that visibility to tell which page is up. The rows come
 * from stages_, which the touch callbacks refer to for as long as the layer lives.
 */
#include "nibbleton/frame/quick/quick_layer.h"

#include "engine/core/log.h"
#include "engine/render/label.h"
#include "engine/render/nine_slice.h"
#include "engine/render/texture_cache.h"
#include "engine/skeleton/skeleton_cache.h"
#include "framework/app.h"
#include "names/g.h"
#include "nibbleton/frame/buttons.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::quick {
namespace {

constexpr Color kBackground{177, 250, 253};
constexpr double kStagePitch = 300;
constexpr Size kStageButton{200, 100};
constexpr PictureName kBoxUp = g::pictures::setting_btn_lang_box0;
constexpr PictureName kBoxDown = g::pictures::setting_btn_lang_box1;

constexpr double kFontSize = 20;
constexpr double kLabelScale = 1.4;
/// The first label, from the canvas's left edge and the screen's top, and the steps to the next ones.
constexpr Vec2 kFirstLabel{150, -150};
constexpr Vec2 kLabelPitch{165, -50};

Action dip(double low, double rest = 1) { return sequence(scaleTo(0.1, low), scaleTo(0.1, rest)); }

}  // namespace

void QuickLayer::onRender() {
  StepLayer::onRender();
  log::info("Hello Guy!");
  add<ColorLayer>(kBackground);
  firstPage_ = add<Node>();
  for (int stage = 0; stage < std::ssize(stages_); ++stage) loadChoosePhaseBtn(stage);
  loadBackBtn();
  loadUStoreClearButton();
}

void QuickLayer::loadChoosePhaseBtn(int stage) {
  auto& button = firstPage_->add<NineSlice>(kBoxUp, kStageButton).setName(fmt::format("stage{}", stage + 1));
  // Centres the row of buttons whatever their number: two stages stand at -0.5 and 0.5 of the
  // pitch, 150 to either side of the middle.
  button.setPosition(screen().centre() + Vec2{(stage - (stages_.size() - 1) / 2.0) * kStagePitch, 0});
  button.add<Label>("阶段 " + stages_[stage].word, TextStyle{.fontSize = kFontSize})
      .setPosition(button.middle());
  const auto press = [&button](const Touch&) {
    button.setImage(kBoxDown);
    return Claim::swallow;
  };
  const auto release = [this, &button, stage](const Touch& touch) {
    button.setImage(kBoxUp);
    // A finger that slides off before it lifts gets the raised picture back but opens nothing.
    if (button.isShown() && button.isTouchInside(touch.position)) loadBtns(stages_[stage]);
  };
  button.bindTouch({.began = press, .ended = release});
}

void QuickLayer::loadBtns(const MenuStage& stage) {
  firstPage_->setVisible(false);
  Vec2 top = screen().at({0, screen().height}) + kFirstLabel;
  for (const MenuColumn& column : stage.columns) {
    for (int row = 0; row < std::ssize(column); ++row) {
      // Rows go down by 50 and columns right by 165, so the second column's third label stands at
      // x 315, 250 below the top.
      loadStepLabel(column[row], top + Vec2{0, row * kLabelPitch.y});
    }
    top.x += kLabelPitch.x;
  }
}

void QuickLayer::loadStepLabel(const MenuRow& row, Vec2 position) {
  const TextStyle style{.fontSize = kFontSize, .color = kBlack, .align = TextStyle::Align::right};
  auto& label =
      addAt<Label>(111, row.label, style).setName(row.scene).setPosition(position).setScale(kLabelScale);
  const auto enter = [this, &row] {
    // The record's type picks the SceneEntry's type, so the two match. Rows built without params
    // hold NoRecord, the variant's first alternative.
    std::visit(
        [&]<class Record>(const Record& record) {
          nibbleton::enterScene(game(), SceneEntry<Record>{row.scene}, record);
        },
        row.params);
  };
  // The dip must end at kLabelScale, not at its default of 1, or the label would stay shrunken.
  // The scene is entered only after it.
  label.bindPress([&label, enter] { label.line(dip(1.1, kLabelScale), enter); }, {.rectFactor = {1, 1.5}});
}

void QuickLayer::loadBackBtn() {
  Sprite& button = addAt<Sprite>(11, g::pictures::button_btn_back).setName("btnBack");
  button.setPosition({kButtonMargin, screen().height - kButtonMargin}).bindPress([this, &button] {
    // Taps during the dip are ignored, so goBack is lined up once.
    if (!button.hasActions()) button.line(dip(0.8), [this] { goBack(); });
  });
}

void QuickLayer::goBack() {
  // From the labels, entering quick again brings back the stage buttons. From the stage buttons,
  // the skeleton and texture caches are emptied before select is entered.
  if (!firstPage_->isVisible()) {
    game().enterScene("quick");
    return;
  }
  engine().skeletons().clear();
  engine().textures().clear();
  game().enterSceneWithLoading("select");
}

void QuickLayer::loadUStoreClearButton() {
  Sprite& button = addAt<Sprite>(10, g::pictures::button_btn_delete).setName("btnDelete");
  button.setPosition({getButtonX_Right(screen()), screen().height - kButtonMargin})
      .bindPress([this, &button] {
        button.run(dip(0.6));
        // Clears at once, without waiting for the dip or asking first.
        game().app().store().clearUStore();
      });
}

}  // namespace nibbleton::quick
