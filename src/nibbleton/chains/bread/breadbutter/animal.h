#pragma once

#include "nibbleton/characters/bread_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::bread {

/// A slice of toast on its way to becoming a painted animal.
class Animal : public BreadBase {
 public:
  explicit Animal(int id) : BreadBase({.id = id}) {}

  void walkIn(Callback arrived);
  /// Loses the slice round its face, and is named.
  void showAnimalFace();
  /// Cheers for being cut out, and then holds still.
  void rejoice();
  /// Makes way for the canvas: only its features stay, above the paint. Gives the part to paint.
  DrawbaseLayer::Part openDraw();
  /// Puts the saved painting on and cheers. `cheered` runs when that is over.
  void changeFinishPart(Callback cheered);
  /// Walks off to the right and removes itself.
  void walkOut();

 protected:
  void onRender() override;

 private:
  void cheer(Callback then);
  void changeFootAndHand();
  Sprite& addBehindCanvas(int z, const std::string& image, Vec2 position);
  void handAndFoot(bool shown);

  /// What would hide the paint if it stayed on the rig lies on the layer meanwhile.
  std::vector<Ref<Sprite>> standIns_;
};

}  // namespace nibbleton::bread
