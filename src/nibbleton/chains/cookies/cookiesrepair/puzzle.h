#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::cookies {

/// One cookie's three gaps, and the bar with the pieces that fill them: 1 left, 2 middle, 3 right. It lies at
/// its layer's origin.
class Puzzle : public Prop {
 public:
  struct Definition {
    int id = 1;  ///< Of the cookie.
    Vec2 cracksAt;
    double cracksScale = 1;
    Callback onSolved;
  };

  struct Piece {
    int k = 0;
    Ref<Sprite> loose;  ///< Empty once it is in.
    Ref<Sprite> outline;
  };

  explicit Puzzle(Definition definition) : definition_(std::move(definition)) {}

  /// Those still to be placed, from left to right.
  const std::vector<Piece>& missing() const { return missing_; }
  /// Removes the placed pieces and their cracks.
  void clear() { placed_.remove(); }

 protected:
  void onRender() override;

 private:
  void loadPiece(int k);
  void collision(int k, Drag& drag);
  void success(const Piece& piece);
  void smallCrackShow(int k);
  void standbyAction();

  Definition definition_;
  Ref<SlidingTray> ui_;
  Ref<Node> placed_;
  std::vector<Piece> missing_;
  std::vector<int> filled_;
  IdleGuide guide_{*this, {.again = 2.4, .prompt = [this] { standbyAction(); }}};
};

}  // namespace nibbleton::cookies
