#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::cookies {

class Sandwich;

/// The bar with all four top biscuits, two of which fit the pair. It lies at its layer's origin, and removes
/// itself when both are on.
class Tops : public Prop {
 public:
  struct Definition {
    std::array<Ref<Sandwich>, 2> pair;
    Callback onShown;
    Callback onClosed;
  };

  explicit Tops(Definition definition) : definition_(std::move(definition)) {}

  /// The top that fits the cookie of that number.
  Sprite& top(int no) const { return *tops_.at(no - 1); }
  /// The cookies that still want theirs.
  const std::vector<Ref<Sandwich>>& open() const { return open_; }

 protected:
  void onRender() override;

 private:
  void loadTop(int no, int row);
  void collision(int no, Drag& drag);
  void success(Sandwich& cookie);
  void out();
  void standbyAction();

  Definition definition_;
  Ref<SlidingTray> ui_;
  std::array<Ref<Sprite>, 4> tops_;
  std::array<Vec2, 4> homes_;
  std::vector<Ref<Sandwich>> open_;
  IdleGuide guide_{*this, {.again = 2.4, .prompt = [this] { standbyAction(); }}};
};

}  // namespace nibbleton::cookies
