#pragma once

#include <string>

#include "names/common.h"
#include "nibbleton/toolkit/vocabulary.h"

/// Pictures that show a gesture. None takes touches. Positions are in the parent's coordinates.
namespace nibbleton {

/// From the centre of an unturned finger picture to its tip.
inline constexpr Vec2 kFingertip{-18, 55};
/// Our finger is drawn pointing up, so a stroke laid out for a finger turned by `degrees` to point up would
/// show it sideways. This is where the upright finger goes so that its tip touches the same point.
Vec2 uprightInPlaceOf(Vec2 turnedCentre, double degrees);
/// The turn of the upward strokes' finger in those layouts.
inline constexpr double kGuideTurn = -80;

/// A finger's stroke: appear at `from`, move, hold, vanish, pause, and again.
struct Swipe {
  Vec2 from;  ///< The picture's centre.
  Vec2 by;
  Seconds time = 1;
  Seconds fadeIn = 0;
  Seconds wait = 0;  ///< In view before it sets off.
  Seconds hold = 0;
  Seconds fadeOut = 0;
  Seconds pause = 0;
  bool once = false;  ///< The finger removes itself after one stroke.
  double rotation = 0;
  double scale = 1;
  int z = 10000;
  std::string image = pictures::finger1;

  /// A stroke whose fingertip carries something from one point to another.
  static Swipe dragTo(Vec2 start, Vec2 end);
};

/// A finger that presses twice, vanishes, pauses, and again.
struct Tap {
  Vec2 at;  ///< The picture's centre.
  Seconds fade = 0;
  Seconds pause = 2;
  double scale = 1.25;
  int z = 10000;
};

class GuideFinger : public Sprite {
 public:
  static GuideFinger& show(Node& parent, const Swipe& swipe);
  static GuideFinger& show(Node& parent, const Tap& tap);

  using Sprite::Sprite;
};

/// A ring that spreads from the place to tap.
struct Ring {
  enum class Look {
    circle,   ///< Four frames of 0.15 s.
    circle1,  ///< Six frames of 0.2 s.
    circle2,  ///< Smaller; four frames of 0.15 s.
  };
  static constexpr int kEndless = 0;

  Vec2 at;
  Look look = Look::circle1;
  int times = 1;  ///< Then it removes itself.
  double scale = 1;
  int z = 10000;
  Callback onEnd;
};

class GuideRing : public Sprite {
 public:
  static GuideRing& show(Node& parent, const Ring& ring);

  using Sprite::Sprite;
};

/// Dims the screen but for a ringed hole. Its parent must lie at the screen's origin.
class Spotlight : public Node {
 public:
  explicit Spotlight(Vec2 centre, std::string rim = pictures::focus)
      : centre_(centre), rimPicture_(std::move(rim)) {}

  Vec2 centre() const { return centre_; }
  void aimAt(Vec2 centre);

 protected:
  void onRender() override;

 private:
  Vec2 centre_;
  std::string rimPicture_;
  Ref<Sprite> hole_;
  Ref<Sprite> rim_;
};

}  // namespace nibbleton
