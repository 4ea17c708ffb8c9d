#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace engine {

struct TextStyle {
  enum class Align { left, centre, right };

  double fontSize = 24;
  Color color = kWhite;
  double outlineWidth = 0;
  Color outlineColor = kBlack;
  Align align = Align::centre;  ///< Of the lines among themselves; the anchor places the whole.
  double wrapWidth = 0;         ///< 0 breaks lines only at "\n".
};

/// UTF-8 text, Latin or Chinese, anchored at its centre and as large as the text is.
class Label : public Fluent<Label, Sprite> {
 public:
  explicit Label(std::string text, TextStyle style = {}) : text_(std::move(text)), style_(style) {}

  const std::string& text() const { return text_; }
  Label& setText(std::string text);

 protected:
  void onRender() override;

 private:
  void typeset();

  std::string text_;
  TextStyle style_;
};

}  // namespace engine
