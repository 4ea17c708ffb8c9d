/*
 * Builds a notice from a label on a thick line, fits it to the screen's width and plans its
 * removal.
 */
#include "host/toast.h"

#include <algorithm>

#include "engine/render/draw_node.h"
#include "engine/render/label.h"

namespace host {
namespace {

constexpr engine::Seconds kShownFor = 3.5;
constexpr double kCentreHeight = 70;
constexpr double kRadius = 26;
constexpr engine::Color kInk = engine::Color::hex(0x4a2c2a);

}  // namespace

void Toast::onRender() {
  auto& label = add<engine::Label>(text_, engine::TextStyle{.fontSize = 24});
  const double halfWidth = label.size().width / 2;
  addAt<engine::DrawNode>(-1).drawLine({-halfWidth, 0}, {halfWidth, 0}, 2 * kRadius, kInk);

  setName("toast").setPosition({screen().centre().x, kCentreHeight});
  // A long text shrinks to fit and a short one keeps its size: with the centre at 640 and a half
  // width of 748, the scale is 640 / 800 = 0.8.
  setScale(std::min(1.0, screen().centre().x / (halfWidth + 2 * kRadius)));
  plan(kShownFor, [this] { removeFromParent(); });
}

}  // namespace host
