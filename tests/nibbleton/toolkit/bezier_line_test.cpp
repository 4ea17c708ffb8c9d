/*
 * Drags the handles of a curve editor by touch and checks both the curve and the values on its
 * panel. The fixture collects what the engine's journal reports, so a test can also demand silence
 * or a single report.
 */
#include "nibbleton/toolkit/bezier_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/touch_dispatcher.h"

namespace nibbleton {
namespace {

using engine::Vec2;

class BezierEditor : public testing::Test {
 protected:
  BezierEditor() {
    engine.files().setSearchPaths({"res/subModules/nibbleton/res"});
    engine.journal().listen([this](auto, std::string_view text) { errors.emplace_back(text); });
  }

  // The six ticks afterwards let the editor and its panel catch up before anything is read.
  void drag(Vec2 from, Vec2 to) {
    engine.touches().down(0, from);
    engine.touches().move(0, to);
    engine.touches().up(0);
    for (int i = 0; i < 6; ++i) engine.tick();
  }
  // The label is found by its caption and holds the value. The cast is unchecked, so the caption
  // must name an existing label.
  std::string shown(std::string_view caption) {
    return static_cast<engine::Label*>(layer.find(caption))->text();
  }

  engine::Engine engine{{.root = "."}};
  engine::Node& layer = engine.stage().add<engine::Node>().setSize({960, 540});
  BezierLine& editor = BezierLine::on(layer);
  std::vector<std::string> errors;
};

TEST_F(BezierEditor, HandlesEditTheCurveAndThePanelFollows) {
  editor.setDrawBezierLine();
  drag({400, 270}, {200.7, 311.2});
  EXPECT_NEAR(editor.curves()[0].startPosition.x, 200.7, 1e-6);
  EXPECT_EQ(editor.curves()[0].controlPoint2, (Vec2{560, 390}));
  // The panel drops the fractions while the curve keeps 200.7.
  EXPECT_EQ(shown("origin:"), "{200.00,311.00}");

  drag({840, 140}, {0, 140});
  EXPECT_EQ(shown("segments:"), "50");
  drag({870, 190}, {870, 190});
  drag({840, 140}, {959, 140});
  EXPECT_EQ(shown("segments:"), "100");

  // Here the whole layer follows the finger, by (10, -5).
  drag({480, 270}, {490, 265});
  EXPECT_EQ(layer.position(), (Vec2{10, -5}));
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(BezierEditor, AskingForMoreCurvesThanThereAreIsReportedOnce) {
  BezierLine::moveByBezier(layer.add<engine::Node>(), 1, {}, true);
  editor.setDrawBezierLine(2, true);
  // Moves nothing, but its six ticks would bring out a repeated report.
  drag({}, {});
  EXPECT_THAT(errors, testing::ElementsAre(testing::StartsWith("startPositionTb[2] is nil")));
}

}  // namespace
}  // namespace nibbleton
