#pragma once

#include <string>

#include "engine/scene/node.h"

namespace engine {

class Texture;

/// A picture stretched to the node's size with its corners left as they are, anchored at its centre. The
/// corners are the outer thirds of the picture.
class NineSlice : public Fluent<NineSlice, Node> {
 public:
  NineSlice(std::string image, Size size);

  /// Keeps the size.
  NineSlice& setImage(const std::string& image);

 protected:
  void onRender() override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  std::string firstImage_;
  std::shared_ptr<const Texture> texture_;
};

}  // namespace engine
