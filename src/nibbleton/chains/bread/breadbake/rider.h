#pragma once

#include "nibbleton/chains/bread/slice.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::bread {

class SlideLayer;

/// A slice that walks to the top of the slide, waits for a tap and goes down into the toaster.
class Rider : public Slice {
 public:
  enum class Path { seated, belly, tumble, wallBounce };

  Rider(SlideLayer& layer, Path path) : layer_(layer), path_(path) {}

  Path path() const { return path_; }
  void greet();

 protected:
  void onRender() override;

 private:
  void walkIn();
  void rest();
  void startDown();

  void rideSeated();
  void rideOnBelly();
  void collisionRotate();
  void rideIntoWall();

  void takeOff(Callback landed, Action launched = delay(0));
  void hopOntoSlide();
  void slideSeated(Callback atEnd);
  Action leanBack() const;
  Action hopAboveToaster(Seconds time, double height) const;
  void triangle();
  void hideHand();
  void enterBox();

  SlideLayer& layer_;
  Path path_;
};

}  // namespace nibbleton::bread
