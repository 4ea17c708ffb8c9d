#pragma once

#include <string>

#include "names/common.h"
#include "nibbleton/toolkit/idle_guide.h"

namespace engine {
class DrawNode;
}

namespace nibbleton {

/// One straight cut: a dashed line, the dot that the child drags along it, and the finger that shows how.
/// The dot only goes forward and stays where it is let go. At the end the cut removes itself.
class CutLine : public Group {
 public:
  struct Definition {
    Vec2 start;   ///< Of the dot.
    Vec2 centre;  ///< Of the line, which ends as far beyond.
    std::string dotImage = pictures::dot;
    std::string dotName;
    Loop sound;                      ///< While the dot moves.
    Color groove{120, 70, 30, 200};  ///< What the dot leaves behind.
    Vec2 guideStart;
    bool guideReturns = true;  ///< After the dot has been let go half way.
    Callback cutFinish;
  };

  explicit CutLine(Definition definition) : definition_(std::move(definition)) {}

  /// Where a finger must take hold now, and where it must go.
  Vec2 dotPosition() const { return lerp(definition_.start, end(), progress_); }
  Vec2 end() const { return lerp(definition_.start, definition_.centre, 2); }

 protected:
  void onRender() override;

 private:
  Claim take(const Touch& touch);
  Follow slide(const Touch& touch);
  void release();
  void rest();
  void showGuide();
  void drawLine();

  Definition definition_;
  double progress_ = 0;
  Vec2 grip_;
  Ref<Sprite> dot_;
  Ref<DrawNode> line_;
  HeldSound sound_{*this};
  ActionHandle hush_;
  IdleGuide guide_{*this, {.prompt = [this] { showGuide(); }}};
};

}  // namespace nibbleton
