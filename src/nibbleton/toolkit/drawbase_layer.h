#pragma once

#include <string>
#include <vector>

#include "names/drawpen.h"
#include "nibbleton/toolkit/canvas.h"
#include "nibbleton/toolkit/pen_tray.h"

namespace nibbleton {

/// One pen's paint.
struct Ink {
  Color color;
  std::string particle;  ///< Sprays from the pen while it paints.
};

struct Brush {
  std::string image =
      drawpen::pictures::pen_drawnode2;  ///< With `shapes`, "{}" stands for one drawn for each stamp.
  int shapes = 1;
  double scale = 3;
  std::uint8_t opacity = 255;
};

/// Where a pen's particles come out.
struct Nozzle {
  Vec2 at;  ///< On the pen's picture.
  int z = 0;
  bool glints = false;
};

inline constexpr Nozzle kCreamNozzle{.at = {15, 20}, .z = 1000, .glints = true};
inline constexpr Nozzle kSprayNozzle{.at = {15, 60}, .z = -1};

/// A part with at most 15 % of its check points left finishes as the stroke ends; one with at most
/// `nearlyPercent`, once the child has not touched for `pause`.
struct FinishRule {
  int nearlyPercent = 40;
  Seconds pause = 2;
  Seconds extra = 0;  ///< Added to either wait.
};

/// All that sets one painting step's strokes apart from another's.
struct PaintStyle {
  std::string penImagePath;  ///< Pen n shows this, n and ".png".
  std::vector<Ink> inks;     ///< By pen.
  Vec2 penAnchor{0.1, 0.1};
  double penScale = 1;  ///< While a finger holds it.
  Vec2 tip;             ///< From the finger to where the paint lands.
  Vec2 penMin;          ///< Limits the picture, not the paint.
  Vec2 penMax;          ///< On a 16:9 screen; it grows with the screen's margins.
  Brush brush;
  Nozzle nozzle = kCreamNozzle;
  Loop sound = fx::spread;
  FinishRule finish;
  bool waitsForTray = false;  ///< No stroke begins before the tray is ready.
};

/// The base of a painting step. The step lays out parts and brings the tray; the layer runs the strokes,
/// judges coverage and calls each part's `onFinish` once. When no part is left unfinished, strokes and tray
/// stop answering until the next part is loaded.
class DrawbaseLayer : public StepLayer {
 public:
  struct Part {
    std::string image;  ///< The unpainted part, and the shape that takes paint.
    Vec2 position;      ///< Of its centre.
    int checkPoints = 0;
    int z = 12;  ///< Of the picture; the paint lies at 1000.
    Callback onFinish;
  };

  explicit DrawbaseLayer(PaintStyle style) : style_(std::move(style)) {}

  const PaintStyle& style() const { return style_; }
  /// The picture that follows the finger.
  Sprite& pen() const { return *pen_; }
  int colorIndex() const { return colorIndex_; }
  /// The tray; empty before it has come and after it has gone.
  const Ref<PenTray>& ui() const { return ui_; }
  /// In the order they were loaded.
  const std::vector<Ref<Canvas>>& mclips() const { return mclips_; }
  /// Whether a stroke could begin now.
  bool canTouch() const;

  PenTray& loadUI(PenTray::Definition tray);
  Canvas& loadPart(Part part);
  /// Adds a picture over the paint that is saved with it.
  Sprite& loadTexture(const std::string& image, Vec2 position);

  /// Saves the part as it looks now, under the name by which `changeBoneWithFile` finds it.
  void shotAndSave(const std::string& saveName, Canvas& part);
  /// Removes one part, or all with the pictures of `loadTexture`.
  void clearNode(Canvas& part);
  void clearNode();

  /// A tick button, for a painting that the child declares finished.
  void loadOkBtn(Callback pressed);
  /// Marks the part's check points, for whoever draws its picture.
  void help(Canvas& part);

 protected:
  void onRender() override;

  /// A stroke has begun away from the tray.
  virtual void handleTouchBeganLogic() {}
  /// The pen has come onto a part, or has left the parts or been lifted.
  virtual void onPainting(bool /*painting*/) {}
  /// Any stroke has ended, and the parts have been judged.
  virtual void handleTouchEedLogic() {}

  void setPenColor(int index);

 private:
  friend class PenTray;

  /// Whether a finger that came down away from the tray leads the pen.
  bool isStroking() const { return detetionNode_ && detetionNode_->isHeld(); }

  void loadDetectingNode();
  void holdPen(int index, Vec2 finger);
  void limitPendPos(Vec2 finger);
  Claim beginStroke(Vec2 finger);
  void moveStroke(Vec2 finger);
  void endStroke(Vec2 finger);
  void paintSegment(Vec2 start, Vec2 ended, Canvas& part);
  void setPainting(bool painting);
  void collisionUi();

  void isDrawFinish(Canvas& part);
  void finish(Canvas& part);
  void stopFinishAction();
  void removeTouchNode();

  const Ink& ink() const { return style_.inks.at(colorIndex_ - 1); }

  PaintStyle style_;
  Ref<Sprite> pen_;
  Ref<PenTray> ui_;
  Ref<Node> detetionNode_;
  Ref<Node> okBtn_;
  std::vector<Ref<Canvas>> mclips_;
  std::vector<Ref<Node>> textures_;
  std::vector<Ref<Node>> drawParticles_;
  HeldSound drawSound_{*this};
  int colorIndex_ = 1;
  Vec2 prev_;
  bool allFinished_ = false;  // Until the next part or tray comes.
};

}  // namespace nibbleton
