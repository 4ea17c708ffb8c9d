#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace shell {

/// Scrolls a node sideways under the finger, with a fling, and rubber bands that snap back at either end.
/// Its owner passes the touches on, and must not go before the container does.
class BaseScrollView {
 public:
  struct Definition {
    engine::Node& containerNode;
    double containerCW = 0;     ///< The content's right edge. Content narrower than the screen stays put.
    double offLeftX = 0;        ///< The content's left edge.
    engine::Callback fnScroll;  ///< Called, perhaps on several frames, as the scroll comes to rest.
  };

  explicit BaseScrollView(Definition definition);
  BaseScrollView(const BaseScrollView&) = delete;
  BaseScrollView& operator=(const BaseScrollView&) = delete;

  void touchBgBegan(double x);
  void touchBgMove(double x);
  void touchBgEnded();

  /// Whether the current or last touch has been a drag.
  bool isMoveBg() const { return isMoveBg_; }

 private:
  void countSpeed();
  void inertiaMove();
  void flingFrame();
  void moveBack();
  /// Gives the step as the rubber band has damped it.
  double bgMove(double step);

  engine::Node& container_;
  engine::Callback fnScroll_;
  bool isCanMove_;
  double leftBufferLine_;  // Where the container rests at the far end; at the near end that is 0.

  bool isMoveBg_ = false;
  double touchX_ = 0;
  double speedX_ = 0;
  double containerNodePx_ = 0;  // At the last sample.
  std::vector<double> moveTb_;  // The last speeds, in pixels a frame.
  engine::ActionHandle countAction_;
  engine::ActionHandle myScheduler_;
};

}  // namespace shell
