#pragma once

#include "nibbleton/toolkit/step.h"

namespace engine {
class DrawNode;
}

namespace nibbleton::pizza {

/// One cut across the pizza: a red line, and the dot that is dragged along it. Unlike a `CutLine`, the dot
/// goes by the finger's x alone, so a wobbly stroke cuts as well as a straight one. When done it removes
/// itself.
class Cut : public Group {
 public:
  struct Line {
    Vec2 start;
    Vec2 end;
    Vec2 guideStart;
    Vec2 guideEnd;
  };

  /// `line` is laid out for the canvas.
  Cut(int id, const Line& line, Callback done) : id_(id), line_(line), done_(std::move(done)) {}

  Sprite& dot() const { return *dot_; }
  Vec2 endOnScreen() const { return toWorld(line_.end); }

 protected:
  void onRender() override;

 private:
  /// 0 at the start of the line and 1 at its end.
  double progressAt(const Touch& touch) const;
  Claim take(const Touch& touch);
  Follow slide(const Touch& touch);
  void release();
  void scaleGuide();
  void showGuide();
  void drawLine(double progress);

  int id_;
  Line line_;
  Callback done_;
  double fingerProgress_ = 0;
  Ref<Sprite> dot_;
  Ref<DrawNode> marks_;
  Ref<Node> crumbs_;
  HeldSound sound_{*this};
  ActionHandle hush_;
  IdleGuide guide_{*this, {.prompt = [this] { showGuide(); }}};
};

}  // namespace nibbleton::pizza
