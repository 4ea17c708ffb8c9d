#pragma once

#include "names/cake.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cake {

/// The box: its front, its back and its shadow. Children between z -10 and 0 are inside it.
class GiftBox : public Prop {
 public:
  explicit GiftBox(Vec2 rest) : Prop(pictures::open_box_2), rest_(rest) {}

  /// Falls onto the table, and calls `settled` when it has stopped squashing.
  void drop(Callback settled);
  /// Grows taller as the lid is pulled: `pull` is 0 to 1.
  void stretch(double pull);
  void springBack();
  void elasticAct();
  /// Moves `content` onto the layer, still between front and back, so that the box can wobble without it.
  void release(Node& content);

 protected:
  void onRender() override;

 private:
  void land();

  Vec2 rest_;
  Ref<Sprite> rearCover_;
  Ref<Sprite> shadow_;
};

}  // namespace nibbleton::cake
