#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::cookies {

class Cracks;

/// The honey dipper. It spreads honey wherever its head passes over the cracks, and leaves when they are
/// glued.
class Dipper : public Prop {
 public:
  static constexpr Seconds kLiftTime = 0.7;

  Dipper(Cracks& cracks, Callback onGlued);

  /// Where the honey comes off, on the screen.
  Vec2 head() const;
  /// Rises from the pot and waits for the child.
  void liftOut();

 protected:
  void onRender() override;

 private:
  void awaitChild();
  void spread(Drag& drag);
  void setSpreading(bool spreading);
  void leave(Drag& drag);

  Ref<Cracks> cracks_;
  Callback onGlued_;
  Vec2 lastHead_;
  Ref<Node> drops_;
  HeldSound sound_{*this};
  IdleGuide guide_;
};

}  // namespace nibbleton::cookies
