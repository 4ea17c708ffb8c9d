#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::noodle {

class Model;

/// "noodlecolor": the child paints the curly noodles, three and then two, and they go off to the party.
class DyeLayer : public DrawbaseLayer {
 public:
  DyeLayer();

  void countFinished();
  void countGone(Model& noodle);

 protected:
  void onRender() override;
  void onPainting(bool painting) override;

 private:
  void loadNoodle(std::span<const Vec2> places);
  void loadTray(int batch);

  ActionHandle brushing_;
  int newNum_ = 0;
  int finishNum_ = 0;
  Countdown gone_;
};

}  // namespace nibbleton::noodle
