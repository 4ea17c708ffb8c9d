#pragma once

#include "engine/render/sprite.h"

namespace engine {

/// A picture of which only a share is shown. It starts empty.
class ProgressBar : public Fluent<ProgressBar, Sprite> {
 public:
  enum class Fill { rightward, upward };

  ProgressBar(std::string image, Fill fill) : Fluent(std::move(image)), fill_(fill) {}

  double percentage() const { return percentage_; }
  /// Kept within 0 to 100.
  ProgressBar& setPercentage(double percentage);

 protected:
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  Fill fill_;
  double percentage_ = 0;
};

}  // namespace engine
