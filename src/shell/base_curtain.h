#pragma once

#include "framework/app.h"

namespace shell {

/// Covers or uncovers the screen. Call one of its four operations: it calls back and removes itself.
class BaseCurtain : public zq::Layer {
 public:
  BaseCurtain(zq::TouchLocks& locks, engine::Callback callBack)
      : locks_(locks), callBack_(std::move(callBack)) {}

  /// Discs grow over the screen. Touches stay locked afterwards, for `removeCircle` to free.
  void drawCircle();
  void removeCircle();
  /// An icon rolls in from the left, or out to the right. Neither locks touches.
  void moveInCircle();
  void moveOutCircle();

 protected:
  void onDestructor() override;

 private:
  Node& addCentreIcon();
  Node& addRollingIcon(double x);
  void callBack() const;

  zq::TouchLocks& locks_;
  engine::Callback callBack_;
  bool freesLockIfCutShort_ = false;
};

}  // namespace shell
