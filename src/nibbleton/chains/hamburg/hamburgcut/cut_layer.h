#pragma once

#include "nibbleton/chains/hamburg/waiter.h"

namespace nibbleton::hamburg {

/// "hamburgcut": the child cuts a tomato into seven slices, and carries them to the second hamburger's plate.
class CutLayer : public StepLayer {
 protected:
  void onRender() override;

 private:
  void loadPieces();
  void loadCutLine();
  void cutFinish();
  void showCutFace(double x);
  void tipOver(int slice);
  void right();
  void setTouch(Sprite& slice, double plateScale);
  void serve(Sprite& slice, double plateScale);
  void showTomatoWithId(int id, double plateScale);

  int cutNum_ = 1;
  int putDownNum_ = 0;
  Ref<Sprite> wood_;
  Ref<Sprite> face_;
  std::vector<Ref<Sprite>> curTomato_;  ///< The pieces that still stand, from left to right.
  std::vector<Ref<Sprite>> fallen_;
  Ref<Waiter> hamburg_;
};

}  // namespace nibbleton::hamburg
