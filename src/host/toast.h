#pragma once

#include <string>

#include "engine/scene/node.h"

namespace host {

/// A short notice near the bottom of the screen, which takes no touches and goes by itself.
class Toast : public engine::Node {
 public:
  explicit Toast(std::string text) : text_(std::move(text)) {}

 protected:
  void onRender() override;

 private:
  std::string text_;
};

}  // namespace host
