#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::cookies {

class Lodger;
class OpenLayer;

/// The sleeve of the cookie box. It follows a finger and flies off once pulled far enough either way; the
/// third touch opens it whatever the finger did, for a child who cannot swipe yet.
class Box : public Prop {
 public:
  Box(OpenLayer& layer, Vec2 startPos);

  bool isOpen() const { return open_; }
  /// Takes touches from now on. Meanwhile `pusher` keeps trying it from inside.
  void awaitChild(Lodger& pusher);

 protected:
  Claim onTouchBegan(const Touch& touch) override;
  Follow onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void hint();
  Action close();
  void open(Side side);

  OpenLayer& layer_;
  Vec2 startPos_;
  Ref<Lodger> pusher_;
  int touches_ = 0;
  bool open_ = false;
};

}  // namespace nibbleton::cookies
