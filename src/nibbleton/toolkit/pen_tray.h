#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "nibbleton/toolkit/idle_guide.h"
#include "nibbleton/toolkit/sliding_tray.h"

namespace nibbleton {

class DrawbaseLayer;

/// The pens of a painting step, numbered from 1. A touch picks one, a drag out of the tray paints with it,
/// and while nothing happens one pulses every 2 s. `DrawbaseLayer::loadUI` makes it.
class PenTray : public SlidingTray {
 public:
  struct Definition {
    SlidingTray::Definition tray;
    int z = 5000;

    std::string penImage;      ///< "{}" stands for the pen's number.
    std::string penName;       ///< Likewise.
    std::vector<Vec2> places;  ///< In the tray, one a pen.

    // Counted from when the tray starts to slide in.
    Seconds showAt = 0.4;  ///< The first pen pops up,
    Seconds gap = 0.1;     ///< and the others so far apart.
    Seconds readyAt = 1;   ///< It takes touches and starts its guide.

    Callback onShow;
    Callback onReady;
    std::function<void(int pen)> onPick;  ///< By the child, not by chance.
  };

  PenTray(DrawbaseLayer& main, Definition definition);

  bool isReady() const { return ready_; }
  const std::vector<Ref<Sprite>>& pens() const { return pens_; }
  /// The number of the pen in use. It stays picked when it is put back.
  std::optional<int> pickOnPen() const { return picked_; }

  /// Takes the picked pen out, first picking one that has not been used if none is. Gives its number.
  int randomOnePen();
  /// Shows the picked pen in its place again.
  void putBack();
  /// Puts it back and forgets it, so that the next part gets another colour.
  void reset();
  void out() override;

  void openGuideTimer() { guide_.standby(); }
  void closeGuideTimer() { guide_.stopStandby(); }

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;
  Claim onTouchBegan(const Touch& touch) override;
  Follow onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  Sprite& icon(int pen) const { return *pens_[pen - 1]; }
  void showAllPen();
  void becomeReady();
  void touchIn(Vec2 point);
  void randomOnePenScale();

  DrawbaseLayer& main_;
  Definition definition_;
  std::vector<Ref<Sprite>> pens_;
  std::optional<int> picked_;
  std::vector<int> usedPens_;
  bool ready_ = false;
  bool isDrawing_ = false;
  IdleGuide guide_{*this, {.again = 2, .prompt = [this] { randomOnePenScale(); }}};
};

}  // namespace nibbleton
