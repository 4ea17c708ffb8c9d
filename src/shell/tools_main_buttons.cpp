// The corner buttons of ToolsMain, and the limits that keep dragged things clear of them.

#include <algorithm>

#include "framework/scale_button.h"
#include "shell/shell.h"
#include "shell/tools_main.h"

namespace shell {
namespace {

using namespace engine;

constexpr int kButtonZ = 10000;
constexpr Seconds kSkipWindow = 0.5;
// The buttons' centres stand 60 from the side and 60 from the top, so a square of 120 in the
// corner has the button at its middle.
constexpr double kCornerZone = 2 * kButtonInset;

/// "back" gives "btnBack", as the packages name theirs.
std::string nodeName(std::string name) {
  // std::toupper is undefined for negative values, which a plain char may hold, hence the cast.
  if (!name.empty()) name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
  return "btn" + name;
}

/// The shortest move that brings `box` inside `area`.
Vec2 pushInto(const Rect& box, const Rect& area) {
  // On each axis at most one side needs a push. With an area from 0 to 100, a box from -20 to 10
  // moves by 20 and one from 90 to 120 by -20. A box too large for the area is aligned with its
  // left and bottom edges: from -10 to 130 it moves by 10.
  return {std::max(area.x - box.x, std::min(0.0, area.right() - box.right())),
          std::max(area.y - box.y, std::min(0.0, area.top() - box.top()))};
}

/// The shorter way out of a top corner: down, or towards the middle.
Vec2 pushOutOf(const Rect& box, const Rect& corner) {
  if (!box.intersects(corner)) return {};
  // A corner that starts at 0 is the left one and pushes right; the other pushes left, with a
  // negative value.
  const double across = corner.x == 0 ? corner.right() - box.x : corner.x - box.right();
  // The y axis points up, so corner.y is the lower edge and the move is negative. If the box
  // reaches 20 above that edge and 30 in from the side, it goes down by 20.
  const double down = corner.y - box.top();
  return std::abs(across) < std::abs(down) ? Vec2{across, 0} : Vec2{0, down};
}

}  // namespace

Node* ToolsMain::loadCommonButton(zq::CommonButton button) {
  if (!button.parent) return nullptr;
  // The description is captured by value, since the button is tapped long after this call has
  // returned.
  const auto onTap = [this, button] {
    if (!button.callBack) return;
    // The callback runs before the flag is raised, so it still sees the old value.
    button.callBack();
    if (button.name != "skip") return;
    flags().gioIsSkipBtn = true;
    // The callback may have removed the parent, so it is tested again before a timer is put on it.
    if (button.parent) button.parent->plan(kSkipWindow, [this] { flags().gioIsSkipBtn = false; });
  };
  const zq::ScaleButton::Definition definition{
      .image = button.imgName, .onTap = onTap, .tapSound = fx::button, .issubmit = button.issubmit};
  return &button.parent->addAt<zq::ScaleButton>(kButtonZ, definition)
              .setName(nodeName(button.name))
              .setPosition(button.pos);
}

Node& ToolsMain::loadBackButton(Node& parent, Callback callBack) {
  // loadCommonButton gives null only for a missing parent, and here there is one, so the result
  // can be dereferenced.
  return *loadCommonButton({.parent = parent,
                            .imgName = "g/button/btn_back.png",
                            .callBack = std::move(callBack),
                            .pos = {kButtonInset, parent.screen().height - kButtonInset},
                            .name = "back"});
}

Node& ToolsMain::loadSkipButton(Node& parent, Callback callBack, bool issubmit) {
  return loadSkip(parent, "g/button/btn_backforward.png", std::move(callBack), issubmit);
}

Node& ToolsMain::loadSkipButton2(Node& parent, Callback callBack, bool issubmit) {
  return loadSkip(parent, "g/button/btn_next.png", std::move(callBack), issubmit);
}

Node& ToolsMain::loadSkip(Node& parent, std::string imgName, Callback callBack, bool issubmit) {
  const Screen& screen = parent.screen();
  return *loadCommonButton({.parent = parent,
                            .imgName = std::move(imgName),
                            .callBack = std::move(callBack),
                            .pos = {screen.width - kButtonInset, screen.height - kButtonInset},
                            .name = "skip",
                            .issubmit = issubmit});
}

zq::ButtonType ToolsMain::getButtonType(const Node& node) const {
  zq::Layer* buttons = zq::sceneOf(node).getButtonLayer();
  if (!buttons) return zq::ButtonType::none;
  // "home" is looked for only where no "back" exists; a hidden "back" is not replaced by it and
  // counts as no button.
  const Node* back = buttons->find(nodeName("back"));
  if (!back) back = buttons->find(nodeName("home"));
  const Node* skip = buttons->find(nodeName("skip"));
  const bool left = back && back->isVisible(), right = skip && skip->isVisible();
  if (left) return right ? zq::ButtonType::both : zq::ButtonType::left;
  return right ? zq::ButtonType::right : zq::ButtonType::none;
}

void ToolsMain::limitMove(const zq::MoveLimits& limits) {
  if (!limits.moveItem) return;
  Node& item = *limits.moveItem;
  const auto [width, height] = item.screen().size();
  // Measured anew at every call, because each push below changes where the item stands.
  const auto box = [&] {
    return item.localToWorld().bounds(limits.boundingRect.value_or(Rect::of(item.size())));
  };
  // The distance is in world coordinates, while a position is relative to the parent, so the sum
  // is converted back.
  const auto push = [&](Vec2 by) { item.setPosition(item.toParent(item.worldPosition() + by)); };

  // Under a banner the larger question of the corners falls away: maxTop sets the upper limit and
  // the method returns before looking at the buttons.
  const bool underBanner = flags().tlwModuleIsAd && flags().isAdOn;
  const double marginTop = underBanner ? limits.maxTop : limits.minTop;
  // The area is given by its corner and size: on a screen 640 high, margins of 20 below and 30
  // above leave a height of 590, which ends at 610.
  push(
      pushInto(box(), {limits.marginLeft, limits.marginBottom, width - limits.marginLeft - limits.marginRight,
                       height - limits.marginBottom - marginTop}));
  if (underBanner) return;

  using enum zq::ButtonType;
  const zq::ButtonType type = getButtonType(item);
  // The left square must start at exactly 0, as pushOutOf tells the two sides apart by that.
  const auto corner = [&, height = height](double x) {
    return Rect{x, height - kCornerZone, kCornerZone, kCornerZone};
  };
  // The corners come after the area, so the box is already on the screen when the shorter way out
  // is chosen.
  if (type == left || type == both) push(pushOutOf(box(), corner(0)));
  if (type == right || type == both) push(pushOutOf(box(), corner(width - kCornerZone)));
}

}  // namespace shell
