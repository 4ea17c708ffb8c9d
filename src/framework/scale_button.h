#pragma once

#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "framework/sound_rows.h"

namespace zq {

/// A picture that shrinks under the finger, sounds, and calls back.
class ScaleButton : public engine::Fluent<ScaleButton, engine::Sprite> {
 public:
  enum class Reacts { onPress, onRelease };

  struct Definition {
    std::string image;
    engine::Callback onTap;
    std::optional<Effect> tapSound;
    /// A release counts only on the button.
    Reacts reacts = Reacts::onRelease;
    double scaleBegan = 0.8;
    double scaleEnd = 1;
    engine::Seconds scaleTime = 0.1;
    bool issubmit = false;  ///< Takes one tap only.
  };

  explicit ScaleButton(Definition definition)
      : Fluent(definition.image), definition_(std::move(definition)) {}

 protected:
  void onRender() override;
  engine::Claim onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

 private:
  void scaleToward(double scale);
  void tap();

  Definition definition_;
  engine::Rect restBox_;  // A finger on the rim is still on the button once it has shrunk.
  engine::ActionHandle scaling_;
  bool spent_ = false;
};

}  // namespace zq
