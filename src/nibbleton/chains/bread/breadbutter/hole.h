#pragma once

#include "engine/render/render_texture.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::bread {

/// The dashed line round a face. Behind the cutter it is rubbed out, and a groove takes its place.
class Hole : public Node {
 public:
  explicit Hole(int breadId) : breadId_(breadId) {}

  void cut(Vec2 from, Vec2 to);

 protected:
  void onRender() override;

 private:
  int breadId_;
  Ref<RenderTexture> trace_;
  Ref<DrawNode> lip_, groove_;
  std::vector<Vec2> cutSoFar_;
};

}  // namespace nibbleton::bread
