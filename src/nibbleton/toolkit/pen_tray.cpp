/*
 * Lays out the pens hidden, pops them up and then accepts touches, on two plans counted from the
 * end of the scene's transition. A touch picks a pen and hands it to the `DrawbaseLayer`, which
 * draws the held pen while the tray's own icon is hidden; later moves are passed on as a stroke.
 * `picked_` outlives `putBack` and is cleared by `reset`, and `usedPens_` steers the random choice
 * away from earlier colours.
 */
#include "nibbleton/toolkit/pen_tray.h"

#include <fmt/core.h>

#include <numeric>

#include "nibbleton/toolkit/drawbase_layer.h"
#include "nibbleton/toolkit/motions.h"
#include "nibbleton/toolkit/tools.h"

namespace nibbleton {

PenTray::PenTray(DrawbaseLayer& main, Definition definition)
    : SlidingTray(definition.tray), main_(main), definition_(std::move(definition)) {}

void PenTray::onRender() {
  SlidingTray::onRender();
  for (const Vec2 place : definition_.places) {
    const auto number = pens_.size() + 1;
    auto& pen = add<Sprite>(fmt::format(fmt::runtime(definition_.penImage), number));
    pens_.emplace_back(pen.setPosition(place).setScale(0));
    Tools::setNodeName(pen, fmt::format(fmt::runtime(definition_.penName), number));
  }
}

void PenTray::onEnterTransitionFinish() {
  SlidingTray::onEnterTransitionFinish();
  plan(definition_.showAt, [this] { showAllPen(); });
  plan(definition_.readyAt, [this] { becomeReady(); });
}

void PenTray::showAllPen() {
  // With a gap of 0.1 the third pen waits 0.2 s after the first.
  for (std::size_t i = 0; i < pens_.size(); ++i) pens_[i]->line(delay(definition_.gap * double(i)), popIn());
  if (definition_.onShow) definition_.onShow();
}

void PenTray::becomeReady() {
  // The plan may come due after `out`; touches and the guide must not start again then.
  if (isLeaving()) return;
  ready_ = true;
  bindTouch();
  if (!main_.isStroking()) openGuideTimer();
  if (definition_.onReady) definition_.onReady();
}

Claim PenTray::onTouchBegan(const Touch& touch) {
  if (main_.allFinished_) return Claim::decline;
  closeGuideTimer();
  main_.stopFinishAction();
  touchIn(touch.position);
  return Claim::swallow;
}

void PenTray::touchIn(Vec2 point) {
  // Any new touch first returns the held pen to its place. It stays picked, so a drag that follows
  // takes it out again even if the touch hit no pen.
  if (picked_) {
    putBack();
    playEffect(fx::drag);
  }
  const auto hit =
      std::ranges::find_if(pens_, [point](const auto& pen) { return pen->isTouchOpaque(point); });
  // A miss gives one more than the last pen's number, which the next line turns away before it is
  // used.
  const int number = int(hit - pens_.begin()) + 1;
  if (hit == pens_.end() || number == picked_) return;
  playEffect(fx::drag);
  picked_ = number;
  usedPens_.push_back(number);
  icon(number).setVisible(false);
  main_.holdPen(number, point);
  if (definition_.onPick) definition_.onPick(number);
}

Follow PenTray::onTouchMoved(const Touch& touch) {
  if (!picked_) return Follow::keep;
  icon(*picked_).setVisible(false);
  // A stroke already under way is left alone; `isDrawing_` is set just for the one this touch
  // leads, so that its end closes the right stroke.
  main_.pen().setVisible(true);
  // One finger leads the pen.
  if (main_.isStroking()) return Follow::keep;
  isDrawing_ = true;
  main_.moveStroke(touch.position);
  return Follow::keep;
}

void PenTray::onTouchEnded(const Touch& touch) {
  if (std::exchange(isDrawing_, false)) return main_.endStroke(touch.position);
  if (main_.isStroking()) return;
  main_.pen().setScale(1);
  openGuideTimer();
}

int PenTray::randomOnePen() {
  if (!picked_) {
    std::vector<int> numbers(pens_.size());
    std::iota(numbers.begin(), numbers.end(), 1);
    // With three pens and 1 and 3 used, this gives 2. A pen already picked is kept and not drawn
    // again.
    picked_ = Tools::getItemForTableExcept(random(), numbers, usedPens_);
  }
  icon(picked_.value()).setVisible(false);
  return *picked_;
}

void PenTray::putBack() {
  if (!picked_) return;
  icon(*picked_).setVisible(true);
  main_.pen().setVisible(false);
}

void PenTray::reset() {
  if (!picked_) return;
  putBack();
  usedPens_.push_back(*std::exchange(picked_, std::nullopt));
  openGuideTimer();
}

void PenTray::out() {
  // `reset` may start the guide timer, so the timer is closed after it, not before.
  reset();
  closeGuideTimer();
  SlidingTray::out();
}

void PenTray::randomOnePenScale() {
  if (picked_) return guide_.pulse(main_.pen());
  guide_.pulseOneOf(pens_);
}

}  // namespace nibbleton
