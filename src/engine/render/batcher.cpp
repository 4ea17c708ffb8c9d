/*
 * Collects triangles that share a material and draws them together when the material or the pass
 * changes, before a clear, or on request. A flush goes one of two ways: the processor draws from a
 * single description of target, boxes and blend, or the same values are set as GL state. Both ways
 * take projection, scissor boxes and blend mode from the same helpers, so a change there reaches
 * both.
 */
#include "engine/render/batcher.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::array<float, 4> projectionOf(const Pass& pass) {
  // Scale and offset that take the view to -1..1. A view from 0 to 800 gives x = 0.0025 and an
  // offset of -1, so 800 lands on 1. A negated y puts the view's top at -1.
  const double x = 2 / pass.view.width;
  const double y = (pass.topRowFirst ? -2 : 2) / pass.view.height;
  const Vec2 centre = pass.view.centre();
  return {float(x), float(y), float(-centre.x * x), float(-centre.y * y)};
}

/// The pixels of `box`, a part of the pass's view.
raster::Box scissorOf(const Pass& pass, const Rect& box) {
  const double xScale = pass.viewport.width / pass.view.width;
  const double yScale = pass.viewport.height / pass.view.height;
  // Distance from the edge where the rows begin. In a view from 0 to 100, a box from 20 to 50
  // skips 50 with the top row first and 20 otherwise.
  const double skipped = pass.topRowFirst ? pass.view.top() - box.top() : box.y - pass.view.y;
  const double x = pass.viewport.x + (box.x - pass.view.x) * xScale;
  const double y = pass.viewport.y + skipped * yScale;
  // Rounds the edges, not the size, so that boxes sharing an edge meet without a gap or an
  // overlap.
  return {int(std::lround(x)), int(std::lround(y)), int(std::lround(x + box.width * xScale)),
          int(std::lround(y + box.height * yScale))};
}

raster::Box scissorOf(const Pass& pass) { return scissorOf(pass, pass.visible); }

void scissorTo(const raster::Box& box) {
  // Boxes that do not meet leave x1 below x0, and GL rejects a negative size and keeps the old
  // scissor.
  glScissor(box.x0, box.y0, std::max(box.x1 - box.x0, 0), std::max(box.y1 - box.y0, 0));
}

/// The pixels of each part of the pass that are also in its visible box.
std::array<raster::Box, Pass::kMostParts> partsOf(const Pass& pass) {
  const raster::Box visible = scissorOf(pass);
  std::array<raster::Box, Pass::kMostParts> boxes{};
  for (size_t i = 0; i < pass.partCount; ++i) {
    const raster::Box part = scissorOf(pass, pass.parts[i]);
    boxes[i] = {std::max(part.x0, visible.x0), std::max(part.y0, visible.y0), std::min(part.x1, visible.x1),
                std::min(part.y1, visible.y1)};
  }
  return boxes;
}

/// A mask or a cut blends even what would replace.
raster::Blend blendOf(const Batcher::Material& material, const Pass& pass) {
  if (material.mix == Batcher::Mix::keep) return raster::Blend::keep;
  if (material.mix == Batcher::Mix::erase || pass.cutting) return raster::Blend::erase;
  if (material.mix == Batcher::Mix::over || pass.mask != 0) return raster::Blend::over;
  return raster::Blend::replace;
}

raster::Box viewportOf(const Pass& pass) {
  const Rect& viewport = pass.viewport;
  const auto x = int(viewport.x), y = int(viewport.y);
  return {x, y, x + int(viewport.width), y + int(viewport.height)};
}

}  // namespace

void Batcher::setPass(const Pass& pass) {
  flush();
  pass_ = pass;
}

void Batcher::clear(Color premultiplied) {
  flush();
  const Spent start = Spent::now();
  device_.bindFramebuffer(pass_.framebuffer);
  if (device_.drawsOnProcessor()) {
    if (raster::Surface* surface = device_.surface(pass_.framebuffer)) raster::clear(*surface, premultiplied);
    totals_.inGl += Spent::now() - start;
    return;
  }
  const auto [r, g, b, a] = premultiplied;
  // `glClear` obeys the scissor, which would spare the rest of the surface. The test goes back on
  // because `applyPass` sets only the box.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(r / 255.f, g / 255.f, b / 255.f, a / 255.f);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  totals_.inGl += Spent::now() - start;
}

Batcher::Point* Batcher::append(const Material& material, size_t count) {
  // The flush reads `material_`, so it must come before the assignment.
  if (material != material_) flush();
  material_ = material;
  // With 90 points used, 30 more wanted and room for 100, the store grows to 240 and the caller
  // gets the address of point 90. The new points count as used at once, so the caller must fill
  // them all.
  if (points_.size() < used_ + count) points_.resize(2 * (used_ + count));
  return points_.data() + std::exchange(used_, used_ + count);
}

void Batcher::applyPass() {
  const Rect& viewport = pass_.viewport;
  device_.bindFramebuffer(pass_.framebuffer);
  glViewport(GLint(viewport.x), GLint(viewport.y), GLint(viewport.width), GLint(viewport.height));
  scissorTo(scissorOf(pass_));
  device_.bindMask(pass_.mask);
}

void Batcher::drawOwn() {
  device_.bindFramebuffer(pass_.framebuffer);
  const auto parts = partsOf(pass_);
  raster::draw({.target = device_.surface(pass_.framebuffer),
                .projection = projectionOf(pass_),
                .viewport = viewportOf(pass_),
                .scissor = scissorOf(pass_),
                .within = std::span(parts.data(), pass_.partCount),
                .picture = material_.texture != 0 ? device_.surface(material_.texture) : nullptr,
                .sampling = raster::Sampling(material_.filter),
                .mask = pass_.mask != 0 ? device_.surface(pass_.mask) : nullptr,
                .threshold = pass_.threshold,
                .blend = blendOf(material_, pass_)},
               std::span(points_.data(), used_));
}

void Batcher::applyMaterial() {
  device_.useProgram({.textured = material_.texture != 0,
                      .masked = pass_.mask != 0,
                      .thresholded = pass_.threshold.has_value()},
                     projectionOf(pass_), pass_.threshold.value_or(0));
  device_.bindPicture(material_.texture, material_.filter);
  const raster::Blend blend = blendOf(material_, pass_);
  (blend == raster::Blend::replace ? glDisable : glEnable)(GL_BLEND);
  // At alpha 0.25 `keep` leaves a quarter of what lies below and `erase` three quarters; `over`
  // adds the premultiplied source to three quarters.
  if (blend == raster::Blend::keep) {
    glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
  } else {
    glBlendFunc(blend == raster::Blend::erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void Batcher::flush() {
  if (used_ == 0) return;
  const Spent start = Spent::now();
  if (device_.drawsOnProcessor()) {
    drawOwn();
    used_ = 0;
    ++totals_.drawCalls;
    totals_.inGl += Spent::now() - start;
    return;
  }
  applyPass();
  applyMaterial();
  // Straight from our memory: a software rasteriser reads it in place, where a buffer would be one more copy.
  const Point& first = points_.front();
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Point), &first.x);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Point), &first.u);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Point), &first.color);
  const auto count = GLsizei(std::exchange(used_, 0));
  if (pass_.partCount == 0) {
    glDrawArrays(GL_TRIANGLES, 0, count);
  } else {
    const auto parts = partsOf(pass_);
    // The same points are drawn once for each part, so parts that overlapped would be blended
    // twice there. The whole loop counts as one draw call.
    for (size_t i = 0; i < pass_.partCount; ++i) {
      scissorTo(parts[i]);
      glDrawArrays(GL_TRIANGLES, 0, count);
    }
  }
  ++totals_.drawCalls;
  totals_.inGl += Spent::now() - start;
}

Batcher::Totals Batcher::takeTotals() {
  // The device counts the switches, so they are fetched just before the totals are handed over and
  // reset.
  totals_.switches = device_.takeSwitches();
  return std::exchange(totals_, {});
}

}  // namespace engine
