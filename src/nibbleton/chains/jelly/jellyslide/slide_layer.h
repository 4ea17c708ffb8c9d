#pragma once

#include "nibbleton/chains/jelly/sitter.h"

namespace nibbleton::jelly {

class Rider;

/// "jellyslide": the child seats four plain jellies on four slides. They ride down, take their slides'
/// colours and stick in the carpet, and the child pulls them out.
///
/// The playground is taller than the screen: the layer itself moves to pan the view, and everything in it
/// lies at plain design coordinates.
class SlideLayer : public StepLayer {
 public:
  enum class Phase { seating, sliding, pulling };

  Phase phase() const { return phase_; }
  DropTargets& seats() { return seats_; }
  IdleGuide& guide() { return guide_; }
  void showHowToPull();

  // What the jellies report, in the order of the story.

  void onSeated();
  void onHitCarpet();
  void onStuck();
  void onStruggled();

  void onPulledOut();
  void countGone();

 protected:
  void onRender() override;

 private:
  void addScenery(Vec2 carpet);
  void walkInNext();
  void allSlide();
  void struggleSound(int variant);
  void prompt();
  void showHowToSeat();

  Phase phase_ = Phase::seating;
  std::vector<Ref<Rider>> jellies_;  // While they are being seated, the last is the one that waits.
  DropTargets seats_{kSeatReach};
  IdleGuide guide_{*this, {.prompt = [this] { prompt(); }}};
  HeldSound laugh_{*this};
  HeldSound struggle_{*this};
  ActionHandle nextStruggle_;
  int landed_ = 0;
  int stuck_ = 0;
  int pulledOut_ = 0;
  Countdown gone_;
};

}  // namespace nibbleton::jelly
