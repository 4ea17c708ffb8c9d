#pragma once

#include "nibbleton/chains/cake/cakelighting/birthday_cake.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cake {

/// Dims the room and lets the child light each candle with a tap. It goes when the fifth flame has caught,
/// and calls `onLit`.
class Wicks : public Group {
 public:
  Wicks(BirthdayCake& cake, Callback onLit) : cake_(cake), onLit_(std::move(onLit)) {}

  /// The tap areas of the wicks that are still unlit.
  const std::vector<Ref<Node>>& helpNodes() const { return helpNodes_; }

 protected:
  void onRender() override;

 private:
  void light(Node& area, int lineId);
  void countFlame();
  void pointAtWick();

  Ref<BirthdayCake> cake_;
  Callback onLit_;
  std::vector<Ref<Node>> helpNodes_;
  Ref<Node> lastHelpNode_;
  Ref<Node> mask_;
  int hasLightingCandleNum_ = 0;
  IdleGuide guide_{*this, {.wait = 1, .prompt = [this] { pointAtWick(); }}};
};

}  // namespace nibbleton::cake
