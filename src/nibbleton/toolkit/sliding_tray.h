#pragma once

#include <optional>
#include <string>
#include <vector>

#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton {

/// A tray, plate or shelf that springs in from beyond the screen's edge as soon as its scene runs, and
/// slides out again when told. On wider screens it travels further, so it always starts and ends unseen.
class SlidingTray : public Prop {
 public:
  struct Slide {
    Seconds time = 1;
    Ease curve = Ease::elasticOut;
    double rate = 0.8;
    std::optional<Seconds> soundAt = 0;  ///< Empty for a silent slide.
  };

  struct Definition {
    std::string image;
    Vec2 rest;
    Vec2 away{300, 0};  ///< From `rest` to where it comes from and goes to.
    Slide in;
    Slide out{.curve = Ease::elasticIn, .soundAt = 0.5};
    Callback onArrive;
  };

  explicit SlidingTray(Definition definition);

  /// Slides out and removes itself.
  virtual void out();
  /// The same, and `items`, which lie on its layer rather than in it, leave with it.
  template <class T>
  void outWith(const std::vector<Ref<T>>& items) {
    for (const Ref<T>& item : items) {
      if (item) sendAway(*item);
    }
    out();
  }
  bool isLeaving() const { return leaving_; }

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;

 private:
  void sendAway(Node& node) const;

  Definition definition_;
  Vec2 away_;
  ActionHandle arrival_;
  bool leaving_ = false;
};

}  // namespace nibbleton
