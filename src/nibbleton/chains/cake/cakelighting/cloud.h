#pragma once

#include "names/cake.h"
#include "nibbleton/chains/cake/cakelighting/birthday_cake.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cake {

/// Blows at the cake while it is held. When every flame is out it calls `onBlownOut` and floats away.
class Cloud : public ArmatureBase {
 public:
  Cloud(BirthdayCake& cake, Callback onBlownOut)
      : ArmatureBase({rig::xiaoyunduo::file, rig::xiaoyunduo::moves::xby_huxi}),
        cake_(cake),
        onBlownOut_(std::move(onBlownOut)) {}

 protected:
  void onRender() override;
  Claim onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  /// A blow is `held` once it has lasted for one loop of the blowing move.
  enum class State { waiting, blowing, held, ending };

  void blowing();
  void blowEnd(bool held);
  void seeWhatIsLeft();
  void showRing();

  Ref<BirthdayCake> cake_;
  Callback onBlownOut_;
  State state_ = State::waiting;
  HeldSound blowSound_{*this};
  IdleGuide guide_{*this, {.prompt = [this] { showRing(); }}};
};

}  // namespace nibbleton::cake
