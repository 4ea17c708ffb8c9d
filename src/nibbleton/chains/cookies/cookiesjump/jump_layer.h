#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::cookies {

class Jumper;
class Springboard;

/// "cookiesjump": one cookie after another climbs the springboard, and a tap sends it over the bar. The two
/// round ones land well; the two brittle ones break.
class JumpLayer : public StepLayer {
 public:
  Springboard& springboard() const { return *springboard_; }

  /// Brings the next cookie onto the board, if any is left.
  void walkIn();
  /// The narrator's word on a landing.
  void announce(const Jumper& cookie);
  void loadDebris(int id);
  /// A cookie has begun to walk off.
  void countOut(const Jumper& cookie);

 protected:
  void onRender() override;

 private:
  void awaitTap(Jumper& cookie);
  void launch();
  void standbyAction();

  Ref<Springboard> springboard_;
  std::vector<int> toCome_{1, 2, 3, 4};
  Ref<Jumper> onBoard_;  // While it waits for the tap.
  IdleGuide guide_{*this, {.prompt = [this] { standbyAction(); }}};
  bool broken_ = false;
  bool noBroken_ = false;
  Countdown gone_;
};

}  // namespace nibbleton::cookies
