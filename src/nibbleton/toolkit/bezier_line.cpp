/*
 * Draws cubic curves over a layer and lets their handles be dragged. The curves_ list is the
 * shared state: dragging a handle writes its point there, and a repeating action redraws the
 * curves from it. With a single curve, a panel also shows the points, which the handles copy into
 * shown_ and a per-frame update turns into text. The editor is a child of the layer it edits, so
 * curves are in that layer's coordinates.
 */
#include "nibbleton/toolkit/bezier_line.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/color_layer.h"
#include "names/slider.h"

namespace nibbleton {
namespace {

using namespace engine;

constexpr int kEditorZ = 5000;
constexpr int kSegments = 50;
constexpr Color kLineColor{122, 1, 1};
constexpr Color kGrey = Color::hex(0x888888);
constexpr Color kRed = Color::hex(0xff0000);
constexpr Color kYellow = Color::hex(0xffff00);
constexpr Color kGreen = Color::hex(0x00ff00);
constexpr Color kCyan = Color::hex(0x00ffff);

// Ties a handle to the curve member it edits, so that one piece of code serves all four points.
struct Part {
  const char* tag;
  Vec2 BezierCurve::*point;
  Color color;
};
constexpr std::array<Part, 4> kParts{{{"startPosition", &BezierCurve::startPosition, kYellow},
                                      {"controlPoint1", &BezierCurve::controlPoint1, Color::hex(0xfffacd)},
                                      {"controlPoint2", &BezierCurve::controlPoint2, kGreen},
                                      {"endPosition", &BezierCurve::endPosition, kCyan}}};

struct Row {
  const char* caption;
  Color color;
};
// The four middle rows must keep the order of kParts, because updateLabel writes part 0 to row 1,
// part 1 to row 2 and so on. The first and last rows are not points.
constexpr std::array<Row, 6> kRows{{{"scale:", kGrey},
                                    {"origin:", kYellow},
                                    {"control1:", kWhite},
                                    {"control2:", kGreen},
                                    {"destination:", kCyan},
                                    {"segments:", kGrey}}};

Node& addBlock(Node& parent, Color color, Vec2 position) {
  return parent.add<ColorLayer>(color, Size{50, 50}).setAnchor({0.5, 0.5}).setPosition(position);
}

}  // namespace

BezierLine& BezierLine::on(Node& layer) {
  for (const auto& child : layer.children()) {
    if (auto* editor = dynamic_cast<BezierLine*>(child.get())) return *editor;
  }
  auto& editor = layer.addAt<BezierLine>(kEditorZ);
  // Made along with the editor, since drawing uses it without a check.
  editor.drawing_ = editor.add<DrawNode>();
  return editor;
}

void BezierLine::moveByBezier(Node& node, Seconds time, const BezierCurve& curve, bool isShow) {
  // The node is first placed at the start, as bezierTo is given only the control points and the
  // end.
  node.line(place(curve.startPosition),
            bezierTo(time, curve.controlPoint1, curve.controlPoint2, curve.endPosition));
  if (isShow && node.parent()) on(*node.parent()).showDrawBezierLine(curve);
}

void BezierLine::setDrawBezierLine(int num, bool islineExist) {
  // Three curves get offsets 1 to 3. With islineExist they must have been added already, or the
  // first redraw stops with an error.
  for (int offset = 1; offset <= num && !islineExist; ++offset) showDrawBezierLine(defaultCurve(offset));
  // The check on values_ keeps a second call from building the panel twice.
  if (num == 1 && values_.empty()) loadShowUI();
  openSC(num);
}

BezierCurve BezierLine::defaultCurve(int offset) const {
  // With the middle at (400, 300), offset 1 gives (320, 300), (320, 420), (480, 420) and (480,
  // 300). Each further offset is wider and higher, so the curves stay apart.
  const Vec2 middle = parent()->middle(), side{80.0 * offset, 0}, up{0, 100.0 + 20 * offset};
  return {middle - side, middle - side + up, middle + side + up, middle + side};
}

void BezierLine::showDrawBezierLine(const BezierCurve& curve) {
  // Stored before the handles are made, because they take their positions from the list.
  curves_.push_back(curve);
  for (size_t part = 0; part < kParts.size(); ++part) createControlPoint(curves_.size() - 1, part);
  onDrawBezierLine(int(curves_.size()));
}

void BezierLine::openSC(int num) {
  // The previous cycle may have been started for another number of curves.
  stopSC();
  redraw_ = cycle(delay(2 * kTick), [this, num] { onDrawBezierLine(num); });
}

void BezierLine::onDrawBezierLine(int num) {
  if (num > int(curves_.size())) {
    // Without this, the same error would be logged at each redraw. It names the first curve that
    // is lacking: 3 asked for with 2 stored reports 3.
    stopSC();
    return engine().journal().error(fmt::format(
        "startPositionTb[{}] is nil , 请检查父节点是否一致或已加载的曲线是否显示", curves_.size() + 1));
  }
  // The strokes of the last redraw would otherwise stay beside those of the moved curve.
  drawing_->clear();
  for (const auto& [start, control1, control2, end] : std::span(curves_).first(num)) {
    drawing_->drawCubicBezier(start, control1, control2, end, kSegments, 2, kLineColor)
        .drawLine(start, control1, 1, kLineColor)
        .drawLine(end, control2, 1, kLineColor);
  }
}

void BezierLine::createControlPoint(size_t index, size_t part) {
  const Part& info = kParts[part];
  Node& handle = addBlock(*this, info.color.withAlpha(0x90), curves_[index].*info.point).setName(info.tag);
  handle.add<Label>(fmt::format("id:{}", index + 1), TextStyle{.fontSize = 20, .color = kRed})
      .setPosition(handle.middle());
  handle.add<Label>(info.tag, TextStyle{.fontSize = 10, .color = kRed}).setPosition({handle.middle().x, 0});

  // The panel has room for one curve, so with several the handles leave it alone.
  const auto show = [this, &info](Vec2 point) {
    if (curves_.size() == 1) shown_.*info.point = point;
  };
  handle.bindTouch({.moved =
                        [=, this, &handle, &info](const Touch& touch) {
                          // The index is used rather than a reference to the curve, because the
                          // list may move its elements as it grows. The next redraw picks up the
                          // new point.
                          show(curves_[index].*info.point = handle.shift(touch.delta()).position());
                          return Follow::keep;
                        },
                    .ended =
                        [=, &handle, &info](const Touch&) {
                          // Rounded down for the log and the panel only, so 120.7 reads 120 while
                          // the curve keeps the exact point.
                          const Vec2 whole{std::floor(handle.x()), std::floor(handle.y())};
                          log::info("index:{} {}:  Vec2{{{:.0f}, {:.0f}}}", index + 1, info.tag, whole.x,
                                    whole.y);
                          show(whole);
                        }});
}

void BezierLine::loadShowUI() {
  const auto [width, height] = screen().size();
  shown_ = {{200, 200}, {width - 400, 200}, {200, height - 200}, {width - 400, height - 200}};
  double y = height - 100;
  for (const Row& row : kRows) {
    write(row.caption, {width - 250, y}, kWhite);
    // Gathers the value labels in row order, which updateLabel relies on.
    values_.push_back(write("", {width - 100, y}, row.color, 0).setName(row.caption));
    y -= 50;
  }
  write("拖动红块可移动整个层， 其它颜色则移动对应点", {width / 2 - 50, height - 20}, kYellow);
  write("点击 segments 后数字标签 开/关 精细度滑动条", {width / 2 - 50, height - 50}, kYellow);
  updateLabel();
  everyFrame([this] { updateLabel(); });

  loadDragButton();
  // The slider is made once, hidden, when this is bound; a press on the segments value only shows
  // or hides it.
  values_.back()->bindPress([&slider = loadSlider()] { slider.setVisible(!slider.isVisible()); });
}

Label& BezierLine::write(std::string text, Vec2 position, Color color, double anchorX) {
  // An anchor of 1 ends the text at the position, as for captions, and 0 begins it there, as for
  // values that change in length.
  return add<Label>(std::move(text), TextStyle{.fontSize = 20, .color = color})
      .setAnchor({anchorX, 0.5})
      .setPosition(position)
      .setOpacity(120);
}

void BezierLine::updateLabel() {
  // Needs the labels that loadShowUI has made, so the panel must exist first.
  values_.front()->setText("1");
  for (size_t part = 0; part < kParts.size(); ++part) {
    const Vec2 point = shown_.*kParts[part].point;
    values_[part + 1]->setText(fmt::format("{{{:.2f},{:.2f}}}", point.x, point.y));
  }
  values_.back()->setText(std::to_string(segments_));
}

void BezierLine::loadDragButton() {
  addBlock(*this, kRed.withAlpha(0x88), screen().centre()).bindTouch({.moved = [this](const Touch& touch) {
    // Moves the edited layer itself, and the editor with it, so the curves keep their place in the
    // layer.
    parent()->shift(touch.delta());
    return Follow::keep;
  }});
}

Node& BezierLine::loadSlider() {
  constexpr double kMost = 100;
  auto& bar = add<Sprite>(slider::pictures::bar)
                  .setPosition({screen().width - 120, screen().height - 400})
                  .setScale(2)
                  .setVisible(false);
  auto& button = bar.add<Sprite>(slider::pictures::btn).setPosition(bar.middle());
  const auto slide = [this, &bar, &button](const Touch& touch) {
    // Taking the touch into the bar's own coordinates allows for its scale and position, and the
    // clamp keeps the button on the bar when the finger leaves it.
    button.setX(std::clamp(bar.toLocal(touch.position).x, 0.0, bar.size().width));
    // On a bar 200 wide, a button at 50 gives 25; fractions are cut off.
    segments_ = int(button.x() / bar.size().width * kMost);
    return Follow::keep;
  };
  return bar.bindTouch({.moved = slide, .ended = slide});
}

}  // namespace nibbleton
