#pragma once

#include <vector>

#include "engine/render/draw_node.h"
#include "engine/render/label.h"

namespace nibbleton {

struct BezierCurve {
  engine::Vec2 startPosition;
  engine::Vec2 controlPoint1;
  engine::Vec2 controlPoint2;
  engine::Vec2 endPosition;
};

/// A developer's tool for laying out cubic Bezier paths: `BezierLine::on(layer).setDrawBezierLine()`. Each
/// curve has four handles; a released handle logs its point, ready to paste. No scene of the game uses it.
class BezierLine : public engine::Node {
 public:
  /// The editor of `layer`, made on first use. It goes with the layer.
  static BezierLine& on(engine::Node& layer);
  /// Moves `node` along `curve`; with `isShow`, the curve also appears in the editor of the node's parent.
  static void moveByBezier(engine::Node& node, engine::Seconds time, const BezierCurve& curve, bool isShow);

  /// Opens the editor for `num` curves, which it adds unless `islineExist`. A single curve gets a panel.
  void setDrawBezierLine(int num = 1, bool islineExist = false);
  void showDrawBezierLine(const BezierCurve& curve);
  /// Stops redrawing the curves.
  void stopSC() { redraw_.stop(); }

  const std::vector<BezierCurve>& curves() const { return curves_; }

 private:
  BezierCurve defaultCurve(int offset) const;
  void openSC(int num);
  void onDrawBezierLine(int num);
  void createControlPoint(size_t index, size_t part);

  void loadShowUI();
  engine::Label& write(std::string text, engine::Vec2 position, engine::Color color, double anchorX = 1);
  void updateLabel();
  void loadDragButton();
  engine::Node& loadSlider();

  std::vector<BezierCurve> curves_;
  engine::Ref<engine::DrawNode> drawing_;
  engine::ActionHandle redraw_;

  // What the panel shows.
  BezierCurve shown_;
  int segments_ = 50;
  std::vector<engine::Ref<engine::Label>> values_;
};

}  // namespace nibbleton
