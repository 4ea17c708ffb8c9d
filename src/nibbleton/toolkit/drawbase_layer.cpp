/*
 * Runs the strokes of a painting step. An invisible node takes the touches; each move places the
 * pen, stamps paint along the way onto the parts under its tip, and keeps spray and sound going.
 * The end of a stroke judges each part's coverage and plans its finish, which the next stroke
 * calls off. When all parts are finished the touch node goes, and loading another part brings it
 * back.
 */
#include "nibbleton/toolkit/drawbase_layer.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "nibbleton/toolkit/ok_btn.h"
#include "nibbleton/toolkit/staging.h"

namespace nibbleton {
namespace {

// These layers build on each other: paint over the part pictures, added textures over the paint,
// the touch node above those and the pen above them all.
constexpr int kCanvasZ = 1000;
constexpr int kTextureZ = 1001;
constexpr int kDetectingZ = 1999;
constexpr int kPenZ = 20000;

/// Right of this, over the tray, a pen that has been put back stays there.
constexpr double kTrayEdge = 850;
constexpr double kShortestSegment = 2;
constexpr double kStampSpacing = 10;
constexpr int kCoveredPercent = 15;

template <class T>
void removeAll(std::vector<Ref<T>>& nodes) {
  // The list is emptied before the first node is removed, so it never holds a node that is already
  // gone.
  for (const Ref<T>& node : std::exchange(nodes, {})) node.remove();
}

}  // namespace

void DrawbaseLayer::onRender() {
  StepLayer::onRender();
  pen_ = addAt<Sprite>(kPenZ).setAnchor(style_.penAnchor).setPosition(screen().centred({100, 100}));
  pen_->setName("pen").setVisible(false);
  // Pens count from 1, and ink() subtracts 1 to find the entry in the style's list.
  setPenColor(1);
}

// Parts.

PenTray& DrawbaseLayer::loadUI(PenTray::Definition tray) {
  allFinished_ = false;
  // Copied first, because the definition is moved in the same call and the order of evaluating
  // arguments is not fixed.
  const int z = tray.z;
  return *(ui_ = addAt<PenTray>(z, *this, std::move(tray)));
}

Canvas& DrawbaseLayer::loadPart(Part part) {
  Sprite& base = addAt<Sprite>(part.z, part.image).setPosition(part.position);
  Canvas& canvas = addAt<Canvas>(kCanvasZ, base, part.checkPoints);
  canvas.onFinish_ = std::move(part.onFinish);
  mclips_.emplace_back(canvas);
  allFinished_ = false;
  loadDetectingNode();
  return canvas;
}

Sprite& DrawbaseLayer::loadTexture(const std::string& image, Vec2 position) {
  Sprite& picture = addAt<Sprite>(kTextureZ, image).setPosition(position);
  textures_.emplace_back(picture);
  return picture;
}

void DrawbaseLayer::shotAndSave(const std::string& saveName, Canvas& part) {
  // Drawn in this order: picture, paint, then textures. Other parts are left out even where they
  // overlap the box.
  std::vector<Node*> nodes{&part.base(), &part};
  for (const Ref<Node>& texture : textures_) {
    if (texture) nodes.push_back(texture.get());
  }
  const Path file = game().cameraPhotoPath() / Path(saveName).filename();
  engine().renderer().shot({.nodes = nodes, .rect = part.worldBox(), .path = file});
}

void DrawbaseLayer::clearNode(Canvas& part) {
  std::erase(mclips_, Ref(part));
  part.base().removeFromParent();
  part.removeFromParent();
  // Without parts there is nothing to paint, so touches end with the last one.
  if (mclips_.empty()) removeTouchNode();
}

void DrawbaseLayer::clearNode() {
  while (!mclips_.empty()) clearNode(*mclips_.back());
  removeAll(textures_);
}

void DrawbaseLayer::loadOkBtn(Callback pressed) {
  // While the button exists, a further call changes nothing, and its callback is dropped.
  if (okBtn_) return;
  okBtn_ = addAt<OkBtn>(kPenZ, std::move(pressed));
  okBtn_->setPosition(screen().at({80, screen().height + 20})).setRotation(90);
}

void DrawbaseLayer::help(Canvas& part) {
  for (const Vec2 point : part.partPoints()) {
    part.add<Sprite>("point.png").setPosition(point).setScale(0.25).setColor({255, 0, 0});
  }
}

// Strokes.

void DrawbaseLayer::loadDetectingNode() {
  if (detetionNode_) return;
  prev_ = {};
  detetionNode_ = addAt<Node>(kDetectingZ);
  detetionNode_->bindTouch({.began = [this](const Touch& touch) { return beginStroke(touch.position); },
                            .moved =
                                [this](const Touch& touch) {
                                  moveStroke(touch.position);
                                  return Follow::keep;
                                },
                            .ended = [this](const Touch& touch) { endStroke(touch.position); }},
                           kEverywhere);
}

bool DrawbaseLayer::canTouch() const {
  return detetionNode_ && ui_ && !ui_->isLeaving() && !ui_->isHeld() &&
         (ui_->isReady() || !style_.waitsForTray);
}

void DrawbaseLayer::setPenColor(int index) {
  colorIndex_ = index;
  pen_->setImage(fmt::format("{}{}.png", style_.penImagePath, index));
}

void DrawbaseLayer::holdPen(int index, Vec2 finger) {
  setPenColor(index);
  pen_->setVisible(true).setScale(style_.penScale);
  limitPendPos(finger);
}

void DrawbaseLayer::limitPendPos(Vec2 finger) {
  // Clamping needs a size, not a far corner, so the lower limit is subtracted from the upper one.
  const Vec2 room = screen().centred(style_.penMax) - style_.penMin;
  pen_->setPosition(Rect{style_.penMin.x, style_.penMin.y, room.x, room.y}.clamp(finger));
}

Claim DrawbaseLayer::beginStroke(Vec2 finger) {
  if (!canTouch()) return Claim::decline;
  // A new stroke holds back the planned finish of every part, not only of the one it will touch;
  // endStroke judges them all again.
  stopFinishAction();
  ui_->closeGuideTimer();
  prev_ = finger;
  holdPen(ui_->randomOnePen(), finger);
  handleTouchBeganLogic();
  return Claim::passOn;
}

void DrawbaseLayer::moveStroke(Vec2 finger) {
  if (finger.x < kTrayEdge + screen().xOffset) pen_->setVisible(true);
  limitPendPos(finger);
  // Reads the last finger position and stores the new one in a single step, so each segment begins
  // where the one before ended.
  const Vec2 tip = finger + style_.tip, previousTip = std::exchange(prev_, finger) + style_.tip;
  bool onPart = false;
  for (const Ref<Canvas>& part : mclips_) {
    if (!detetionNode_ || !part->isTouchInside(tip)) continue;
    onPart = true;
    drawSound_.start(style_.sound);
    paintSegment(tip, previousTip, *part);
  }
  // Set once after all parts have been tried, so that passing from one part straight onto another
  // does not restart the spray.
  setPainting(onPart);
}

void DrawbaseLayer::paintSegment(Vec2 start, Vec2 ended, Canvas& part) {
  const double length = distance(start, ended);
  if (length <= kShortestSegment) return;
  const Brush& brush = style_.brush;
  // Stamps run from the new tip back towards the old one. A length of 25 gets them at 0, 10 and
  // 20, and the gap of 5 lies at the old tip.
  for (double along = 0; along <= length; along += kStampSpacing) {
    const int shape = brush.shapes > 1 ? random().between(1, brush.shapes) : 1;
    // An image name without "{}" simply ignores the shape number.
    part.stamp({.image = fmt::format(fmt::runtime(brush.image), shape),
                .at = lerp(start, ended, along / length),
                .scale = {brush.scale, brush.scale},
                .color = ink().color.withAlpha(brush.opacity)});
  }
}

void DrawbaseLayer::setPainting(bool painting) {
  // The list of particles doubles as the record of whether the pen is painting, so only a change
  // gets past this line and onPainting is not called on every move.
  if (painting == !drawParticles_.empty()) return;
  removeAll(drawParticles_);
  if (painting) {
    const auto& [at, z, glints] = style_.nozzle;
    if (glints) drawParticles_.emplace_back(addParticles(*pen_, "particle/tunaiyou.plist", at, z));
    drawParticles_.emplace_back(addParticles(*pen_, ink().particle, at, z));
  }
  onPainting(painting);
}

void DrawbaseLayer::endStroke(Vec2 finger) {
  setPainting(false);
  drawSound_.stop();
  pen_->setScale(1);
  limitPendPos(finger);
  for (const Ref<Canvas>& part : mclips_) isDrawFinish(*part);
  if (ui_) ui_->openGuideTimer();
  collisionUi();
  handleTouchEedLogic();
}

void DrawbaseLayer::collisionUi() {
  // A pen let go over the tray counts as put back.
  if (ui_ && pen_->worldBox().intersects(ui_->worldBox())) ui_->putBack();
}

// Finishing.

void DrawbaseLayer::isDrawFinish(Canvas& part) {
  // Each judgement replaces the one before, so a part has at most one finish waiting.
  part.pendingFinish_.stop();
  const FinishRule& rule = style_.finish;
  const int left = part.percentLeft();
  if (part.isFinished() || left > rule.nearlyPercent) return;
  // With the default rule, 15 percent left waits one tick, 16 to 40 percent waits 2 s, and 41
  // percent has already returned above.
  const Seconds wait = left <= kCoveredPercent ? kTick : rule.pause;
  part.pendingFinish_ = part.plan(wait + rule.extra, [this, &part] { finish(part); });
}

void DrawbaseLayer::finish(Canvas& part) {
  // Set before the check below, or the last part would still count itself as unfinished.
  part.finished_ = true;
  allFinished_ = std::ranges::all_of(mclips_, [](const auto& other) { return other->isFinished(); });
  // Comes before the part's callback, which may load the next part: the other way round, the touch
  // node made for that part would be removed at once.
  if (allFinished_) removeTouchNode();
  if (part.onFinish_) part.onFinish_();
}

void DrawbaseLayer::stopFinishAction() {
  for (const Ref<Canvas>& part : mclips_) part->pendingFinish_.stop();
}

void DrawbaseLayer::removeTouchNode() {
  if (!detetionNode_) return;
  detetionNode_.remove();
  // Spray and sound end here too, so that they do not outlast the node whose touches drive them.
  setPainting(false);
  drawSound_.stop();
  if (ui_) ui_->closeGuideTimer();
}

}  // namespace nibbleton
