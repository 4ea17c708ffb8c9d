/*
 * Queues pictures with their transform and paint, then replays them in order into a lasting canvas
 * once it has to be shown. `catchUp` does the replay and, if a shape is set, cuts a fresh copy.
 * `draw` shows that copy, or else the canvas itself.
 */
#include "engine/render/render_texture.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"

namespace engine {

RenderTexture::RenderTexture(Size size) : canvas_(std::make_shared<Texture>(size)) {
  setAnchor({0.5, 0.5}).setSize(size);
}

void RenderTexture::stamp(const Stamp& stamp) {
  TexturePtr picture = engine().textures().get(stamp.image);
  if (!picture) return;
  // Applied right to left: a 100 by 60 picture first moves by (-50, -30), so that scale and
  // rotation act about its centre before `at` places it.
  const Affine toCanvas = Affine::translation(stamp.at) * Affine::rotation(stamp.rotation) *
                          Affine::scaling(stamp.scale) *
                          Affine::translation(-Rect::of(picture->size()).centre());
  waiting_.push_back({std::move(picture), toCanvas, {stamp.color, stamp.blend}});
  blank_ = false;
}

void RenderTexture::stamp(const Sprite& brush) {
  if (!brush.texture()) return;
  waiting_.push_back(
      {brush.texture(), brush.localToParent() * brush.pictureToLocal(), Paint::of(brush, brush.blend())});
  blank_ = false;
}

void RenderTexture::clear(Color color) {
  // The clear would wipe these anyway, so they are dropped undrawn.
  waiting_.clear();
  waitingClear_ = color;
  blank_ = color.a == 0;
}

RenderTexture& RenderTexture::setShape(std::shared_ptr<const Texture> shape, double threshold) {
  shape_ = std::move(shape);
  threshold_ = threshold;
  shaped_ = shape_ ? std::make_shared<Texture>(size()) : nullptr;
  shapedIsStale_ = true;
  return *this;
}

void RenderTexture::catchUp(Renderer& renderer) {
  if (!waiting_.empty() || waitingClear_) {
    renderer.drawInto(*canvas_, [&] {
      if (waitingClear_) renderer.clear(*waitingClear_);
      for (const auto& [picture, toCanvas, paint] : waiting_) renderer.drawPicture(*picture, toCanvas, paint);
    });
    waitingClear_.reset();
    waiting_.clear();
    shapedIsStale_ = true;
  }
  // Must follow the replay, since the cut starts from the canvas; the exchange keeps an unchanged
  // one from being cut again.
  if (!shape_ || !std::exchange(shapedIsStale_, false)) return;
  renderer.drawInto(*shaped_, [&] {
    renderer.clear(kBlack.withAlpha(0));
    renderer.drawPicture(*canvas_, {}, {});
    renderer.keepWithin(*shape_, threshold_);
  });
}

void RenderTexture::draw(Renderer& renderer, const Affine& toWorld) {
  // A clear left waiting here still runs before the next stamps.
  if (blank_) return;
  catchUp(renderer);
  renderer.drawPicture(shaped_ ? *shaped_ : *canvas_, toWorld, Paint::of(*this));
}

}  // namespace engine
