#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

#include "engine/core/files.h"
#include "engine/engine.h"
#include "engine/render/batcher.h"
#include "engine/render/frame_scale.h"
#include "engine/render/picture_writer.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

using Filter = GlTexture::Filter;
using Mix = Batcher::Mix;

/// Below this many screen pixels to a texel, bilinear filtering skips texels and the picture shimmers.
constexpr double kMipmapScale = 0.495;
constexpr Color kTransparent{0, 0, 0, 0};

Rect united(const Rect& a, const Rect& b) {
  const double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

Rect overlap(const Rect& a, const Rect& b) {
  const Vec2 low = a.clamp(b.origin()), high = a.clamp({b.right(), b.top()});
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Size sizeOf(PixelSize pixels) { return {double(pixels.width), double(pixels.height)}; }

PixelSize scaled(PixelSize window, double scale) {
  return {std::max(1, int(std::lround(window.width * scale))),
          std::max(1, int(std::lround(window.height * scale)))};
}

Seconds secondsOf(const Spent& spent) { return std::chrono::duration<Seconds>(spent.wall).count(); }

/// Adding light is ordinary premultiplied blending without alpha, so it needs no draw call of its own.
Color inkOf(Paint paint) {
  const Color ink = paint.color.a == 255 ? paint.color : premultiplied(paint.color);
  return paint.blend == Blend::additive ? ink.withAlpha(0) : ink;
}

Mix mixOf(Paint paint, bool solid = false) {
  if (paint.blend == Blend::erase) return Mix::erase;
  return solid && paint.blend == Blend::normal && paint.color.a == 255 ? Mix::replace : Mix::over;
}

Batcher::Point pointAt(Vec2 world, Vec2 uv, Color ink) {
  return {float(world.x), float(world.y), float(uv.x), float(uv.y), ink};
}

void addBox(Batcher& batcher, const Batcher::Material& material, const Rect& uv, const Rect& box,
            const Affine& toWorld, Color ink) {
  Batcher::Point* points = batcher.append(material, 6);
  points[0] = pointAt(toWorld * box.origin(), {uv.x, uv.top()}, ink);
  points[1] = points[4] = pointAt(toWorld * Vec2{box.right(), box.y}, {uv.right(), uv.top()}, ink);
  points[2] = points[3] = pointAt(toWorld * Vec2{box.x, box.top()}, uv.origin(), ink);
  points[5] = pointAt(toWorld * Vec2{box.right(), box.top()}, {uv.right(), uv.y}, ink);
}

/// How much `transform` enlarges, along the axis that it enlarges most.
double stretchOf(const Affine& transform) {
  const Vec2 x{transform.a, transform.b}, y{transform.c, transform.d};
  return std::sqrt(std::max(dot(x, x), dot(y, y)));
}

/// Design pixels to a texel, judged by the first triangle.
double texelSize(std::span<const Vertex> vertices, PixelSize pixels) {
  double size = 0;
  for (const Vertex& corner : vertices.subspan(1, 2)) {
    const Vec2 uv = corner.uv - vertices[0].uv;
    const double texels = Vec2{uv.x * pixels.width, uv.y * pixels.height}.length();
    size = std::max(size, texels > 0 ? distance(corner.position, vertices[0].position) / texels : 1);
  }
  return size;
}

Pass passInto(GlTexture& target, const Rect& view) {
  return {.framebuffer = target.framebuffer(),
          .surface = target.size(),
          .viewport = Rect::of(sizeOf(target.size())),
          .view = view,
          .visible = view};
}

}  // namespace

struct Renderer::Gpu {
  explicit Gpu(SDL_Window* window)
      : device(std::make_shared<GlDevice>(window)), software(window && device->isSoftware()) {
    if (device->isSoftware() && raster::outrunsDriver()) {
      device->drawOnProcessor();
      frameScale.onlyHalves();
    }
  }

  /// `scale` is screen pixels to a texel. A batch that has gone over to mipmaps stays with them.
  Filter filterFor(GlTexture& texture, double scale) {
    const Batcher::Material& last = batcher.material();
    const bool sticks = last.texture == texture.name() && last.filter == Filter::mipmapped;
    if (scale >= kMipmapScale && !sticks) return Filter::bilinear;
    // A software rasteriser first finishes what it was given, which makes this far slower than it looks.
    const Spent begun = Spent::now();
    texture.makeMipmaps();
    inGlBesidesBatches += Spent::now() - begun;
    return Filter::mipmapped;
  }

  /// A mask of at least that size that no enclosing clip is using.
  GlTexture& takeMask(PixelSize size) {
    if (masks.size() == masksInUse) masks.emplace_back();
    auto& mask = masks[masksInUse++];
    if (!mask || mask->size().width < size.width || mask->size().height < size.height) {
      mask = std::make_unique<GlTexture>(*device, size, GlTexture::Format::mask, nullptr);
    }
    return *mask;
  }

  std::shared_ptr<GlDevice> device;
  Batcher batcher{*device};
  std::vector<std::unique_ptr<GlTexture>> masks;
  size_t masksInUse = 0;
  std::optional<Rect> stencilBounds;  ///< Round what the stencil being drawn has covered so far.
  Spent inGlBesidesBatches;           ///< Uploads and mipmaps, for `FrameStats::ownWork`.
  /// Only a rasteriser on the processor draws smaller when late: a graphics card's frames, which wait for
  /// vsync, would look late to it.
  const bool software;
  FrameScale frameScale;
  std::unique_ptr<GlTexture> smallFrame;  ///< What the stage is drawn into while the scale is below 1.
};

Renderer::Renderer(Engine& engine) : engine_(engine) {}

Renderer::~Renderer() = default;

void Renderer::prepareWindow() { GlDevice::requestAttributes(); }

void Renderer::attach(SDL_Window* window) {
  engine_.textures().startPrefetching();
  gpu_ = std::make_unique<Gpu>(window);
  engine_.textures().setChannelOrder(gpu_->device->channelOrder());
  warmUp();
}

// A software rasteriser builds the code for each way of drawing when it is first drawn that way, which would
// otherwise take tens of milliseconds of the first frame. Meanwhile the first pictures go on decoding.
void Renderer::warmUp() {
  Batcher& batcher = gpu_->batcher;
  const Image white({3, 3}, kWhite);  // Sides that are no power of two, like those of nearly every picture.
  const GlTexture picture(*gpu_->device, white.size(), GlTexture::Format::rgba, white.pixels().data());
  const Rect pixel{0, 0, 1, 1};
  batcher.setPass({.surface = gpu_->device->windowSize(),
                   .viewport = pixel,
                   .view = pixel,
                   .topRowFirst = false,
                   .visible = pixel});
  for (const unsigned texture : {picture.name(), 0U}) {
    for (const Mix mix : {Mix::replace, Mix::over}) {
      Batcher::Point* points = batcher.append({.texture = texture, .mix = mix}, 3);
      points[0] = pointAt({0, 0}, {0, 0}, kTransparent);
      points[1] = pointAt({2, 0}, {1, 0}, kTransparent);
      points[2] = pointAt({0, 2}, {0, 1}, kTransparent);
      batcher.flush();
    }
  }
  gpu_->device->present();
  glFinish();
  batcher.takeTotals();
}

void Renderer::start() {
  if (!gpu_) gpu_ = std::make_unique<Gpu>(nullptr);
  gpu_->device->activate();
  gpu_->masksInUse = 0;
}

Renderer::FrameStats Renderer::drawFrame() {
  start();
  const PixelSize window = gpu_->device->windowSize();
  const double scale = gpu_->software ? gpu_->frameScale.scale() : 1;
  // A window is drawn bottom row first, unless we draw it ourselves.
  const bool topRowFirst = gpu_->device->drawsOnProcessor();
  if (scale == 1) {
    gpu_->smallFrame.reset();
    if (topRowFirst) measureStretch(window);
    const FrameStats stats = drawStage({.surface = window, .topRowFirst = topRowFirst});
    // Drawn on the processor, the pixels are done by now, so that what they cost is measured, not inferred.
    if (topRowFirst) gpu_->frameScale.noteDrawing(stats.inDrawCalls, 0);
    gpu_->device->present();
    return stats;
  }
  const PixelSize small = scaled(window, scale);
  auto& frame = gpu_->smallFrame;
  if (!frame || frame->size() != small) {
    frame = std::make_unique<GlTexture>(*gpu_->device, small, GlTexture::Format::rgba, nullptr);
  }
  // Pictures are chosen for the window's size, so that a change of scale decodes nothing anew.
  FrameStats stats =
      drawStage({.framebuffer = frame->framebuffer(), .surface = small, .topRowFirst = topRowFirst},
                double(window.height) / small.height);
  const Spent stretching = Spent::now();
  gpu_->device->stretchToWindow(*frame, window);
  if (topRowFirst) {
    gpu_->frameScale.noteDrawing(stats.inDrawCalls, secondsOf(Spent::now() - stretching));
  }
  gpu_->device->present();
  stats.drawCalls += 1;
  stats.switches += 1;
  stats.scale = scale;
  return stats;
}

void Renderer::measureStretch(PixelSize window) {
  const std::optional<double> scale = gpu_->frameScale.unmeasured();
  if (!scale) return;
  // Opaque: clear texels are skipped, which would make the stretch look cheaper than a frame's.
  GlTexture blank(*gpu_->device, Image(scaled(window, *scale), kBlack));
  const Spent begun = Spent::now();
  gpu_->device->stretchToWindow(blank, window);
  gpu_->frameScale.noteStretch(*scale, secondsOf(Spent::now() - begun));
}

void Renderer::noteFrame(Seconds cost) {
  if (gpu_ && gpu_->software) gpu_->frameScale.note(cost);
}

void Renderer::enterScene(const std::string& name) {
  if (gpu_ && gpu_->software) gpu_->frameScale.enter(name);
}

Renderer::FrameStats Renderer::drawStage(Pass pass, double enlarged) {
  Batcher& batcher = gpu_->batcher;
  batcher.takeTotals();
  gpu_->inGlBesidesBatches = {};
  const Spent begun = Spent::now();

  const Rect viewport = engine_.screen().viewport(sizeOf(pass.surface));
  pass.viewport = {std::round(viewport.x), std::round(viewport.y), std::round(viewport.width),
                   std::round(viewport.height)};
  pass.view = pass.visible = engine_.screen().rect();
  engine_.textures().setDisplayScale(viewport.height * enlarged / pass.view.height / kPictureDensity);
  batcher.setPass(pass);
  batcher.clear(kBlack);
  engine_.stage().visit(*this, {});
  batcher.flush();

  const Batcher::Totals totals = batcher.takeTotals();
  const Spent own = Spent::now() - begun - totals.inGl - gpu_->inGlBesidesBatches;
  return {.drawCalls = totals.drawCalls,
          .switches = totals.switches,
          .ownWork = std::chrono::duration<Seconds>(own.wall).count(),
          .ownCpu = std::chrono::duration<Seconds>(own.cpu).count(),
          .inDrawCalls = std::chrono::duration<Seconds>(totals.inGl.wall).count()};
}

void Renderer::finish() {
  if (gpu_) glFinish();
}

Image Renderer::captureScreen(PixelSize display) {
  start();
  GlTexture target(*gpu_->device, display, GlTexture::Format::rgba, nullptr);
  drawStage({.framebuffer = target.framebuffer(), .surface = display});
  return gpu_->device->read(target);
}

Image Renderer::capture(const std::vector<Node*>& nodes, const Rect& rect) {
  start();
  GlTexture target(*gpu_->device, pixelsFor(rect.size()), GlTexture::Format::rgba, nullptr);
  gpu_->batcher.setPass(passInto(target, rect));
  gpu_->batcher.clear(kTransparent);
  for (Node* node : nodes) {
    if (node) drawInPlace(*node);
  }
  gpu_->batcher.flush();
  Image image = gpu_->device->read(target);
  image.unpremultiply();
  return image;
}

bool Renderer::shot(const Shot& shot) {
  Image image = capture(shot.nodes, shot.rect);
  if (!canWrite(shot.path)) return false;
  const auto written = std::make_shared<std::atomic<bool>>(false);
  engine_.textures().keepPainting(shot.path, image, written);
  if (!writer_) writer_ = std::make_unique<PictureWriter>();
  writer_->post(shot.path, std::move(image), written);
  return true;
}

void Renderer::reportWritten() {
  if (!writer_) return;
  for (const PictureWriter::Outcome& outcome : writer_->takeOutcomes()) {
    const std::string name = outcome.file.filename().string();
    if (outcome.saved) {
      engine_.journal().note("saved", name);
    } else {
      engine_.journal().error("the picture " + name + " could not be saved");
    }
  }
}

void Renderer::finishWriting() {
  if (!writer_) return;
  writer_->finish();
  reportWritten();
}

GlTexture& Renderer::resident(const Texture& texture, double scale) {
  // Drawing on the processor, the levels of a picture that turns small are made on the game's thread, in the
  // frame that first draws it so; through GL the driver draws them.
  if (scale < kMipmapScale && drawsOnProcessor()) texture.drawnSmall_ = true;
  if (!texture.gl_) {
    const Spent begun = Spent::now();
    if (!texture.upload(*gpu_->device, scale < kMipmapScale)) {
      engine_.journal().error("damaged picture " + texture.file_.string());
    }
    gpu_->inGlBesidesBatches += Spent::now() - begun;
  }
  return *texture.gl_;
}

bool Renderer::admit(const Rect& box) {
  const Pass& pass = gpu_->batcher.pass();
  if (!box.intersects(pass.visible)) return false;
  if (pass.partCount > 0 &&
      std::ranges::none_of(pass.within(), [&](const Rect& part) { return box.intersects(part); })) {
    return false;
  }
  if (pass.threshold) gpu_->stencilBounds = united(gpu_->stencilBounds.value_or(box), box);
  return true;
}

double Renderer::density() const { return gpu_->batcher.pass().density(); }

bool Renderer::drawsOnProcessor() const { return gpu_ && gpu_->device->drawsOnProcessor(); }

void Renderer::drawPicture(const Texture& texture, const Affine& toWorld, Paint paint) {
  if (paint.color.a == 0 || !admit(toWorld.bounds(Rect::of(texture.size())))) return;
  const double scale = stretchOf(toWorld) * density() / kPictureDensity;
  GlTexture& gl = resident(texture, scale);
  const Coverage& coverage = texture.coverage_;
  Filter filter = gpu_->filterFor(gl, scale);

  const Size pixels = sizeOf(texture.pixelSize());
  const Color ink = inkOf(paint);
  const auto add = [&](const Coverage::Box& part, bool solid) {
    const Size size{double(part.right - part.left), double(part.bottom - part.top)};
    const Rect uv{part.left / pixels.width, part.top / pixels.height, size.width / pixels.width,
                  size.height / pixels.height};
    const Rect box{part.left / kPictureDensity, (pixels.height - part.bottom) / kPictureDensity,
                   size.width / kPictureDensity, size.height / kPictureDensity};
    addBox(gpu_->batcher, {gl.name(), filter, mixOf(paint, solid)}, uv, box, toWorld, ink);
  };

  // Tiles meet without cracks only while they are upright, and mipmaps blur across their borders.
  const bool upright = toWorld.b == 0 && toWorld.c == 0;
  if (!coverage.isTiled() || !upright || filter == Filter::mipmapped) {
    add(coverage.bounds, coverage.opaque);
    return;
  }
  if (std::abs(scale - 1) < 1e-6 && std::abs(toWorld.a) == std::abs(toWorld.d)) filter = Filter::nearest;
  for (const Coverage::Box& part : coverage.solid) add(part, true);
  for (const Coverage::Box& part : coverage.translucent) add(part, false);
}

void Renderer::drawRegion(const Texture& texture, const Rect& uv, const Rect& box, const Affine& toWorld,
                          Paint paint) {
  drawQuad(texture,
           {{{box.origin(), {uv.x, uv.top()}},
             {{box.right(), box.y}, {uv.right(), uv.top()}},
             {{box.right(), box.top()}, {uv.right(), uv.y}},
             {{box.x, box.top()}, uv.origin()}}},
           toWorld, paint);
}

void Renderer::drawQuad(const Texture& texture, const std::array<Vertex, 4>& corners, const Affine& toWorld,
                        Paint paint) {
  const std::array triangles{corners[0], corners[1], corners[3], corners[3], corners[1], corners[2]};
  drawTriangles(&texture, triangles, toWorld, paint);
}

void Renderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices, const Affine& toWorld,
                             Paint paint) {
  if (paint.color.a == 0 || vertices.size() < 3) return;
  Vec2 low = vertices[0].position, high = low;
  for (const Vertex& vertex : vertices) {
    low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
    high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
  }
  if (!admit(toWorld.bounds({low.x, low.y, high.x - low.x, high.y - low.y}))) return;

  Batcher::Material material{.mix = mixOf(paint)};
  if (texture) {
    const double scale = texelSize(vertices, texture->pixelSize()) * stretchOf(toWorld) * density();
    GlTexture& gl = resident(*texture, scale);
    material.texture = gl.name();
    material.filter = gpu_->filterFor(gl, scale);
  }
  const Color tint = paint.color;
  // Neighbouring vertices mostly share a colour.
  Color own = kWhite, ink = inkOf(paint);
  Batcher::Point* point = gpu_->batcher.append(material, vertices.size());
  for (const Vertex& vertex : vertices) {
    if (vertex.color != own) {
      own = vertex.color;
      ink = inkOf({{modulate(own.r, tint.r), modulate(own.g, tint.g), modulate(own.b, tint.b),
                    modulate(own.a, tint.a)},
                   paint.blend});
    }
    *point++ = pointAt(toWorld * vertex.position, vertex.uv, ink);
  }
}

void Renderer::fillRect(const Rect& box, const Affine& toWorld, Paint paint) {
  if (paint.color.a == 0 || !admit(toWorld.bounds(box))) return;
  addBox(gpu_->batcher, {.mix = mixOf(paint, true)}, {}, box, toWorld, inkOf(paint));
}

void Renderer::drawInPlace(Node& node) {
  node.visit(*this, node.parent() ? node.parent()->localToWorld() : Affine{});
}

// The stencil is drawn into a one-channel mask that lies over the target pixel for pixel. Unlike a stencil
// buffer that gives soft edges, and costs nothing in the frames that do not clip.
void Renderer::drawClipped(Clip clip, const std::function<void()>& stencil,
                           const std::function<void()>& content) {
  Batcher& batcher = gpu_->batcher;
  const Pass outer = batcher.pass();
  GlTexture& mask = gpu_->takeMask(outer.surface);
  const auto outerBounds = std::exchange(gpu_->stencilBounds, std::nullopt);

  Pass masking = outer;
  masking.framebuffer = mask.framebuffer();
  masking.threshold = float(clip.alphaThreshold);
  masking.cutting = false;
  batcher.setPass(masking);
  batcher.clear(clip.inverted && outer.mask == 0 ? kWhite : kTransparent);
  if (clip.inverted) {
    if (outer.mask != 0) fillRect(outer.visible, {}, {});
    masking.cutting = true;
    masking.mask = 0;
    batcher.setPass(masking);
  }
  stencil();

  const auto bounds = std::exchange(gpu_->stencilBounds, outerBounds);
  if (clip.inverted || bounds) {
    Pass clipped = outer;
    clipped.mask = mask.name();
    if (!clip.inverted) clipped.visible = overlap(outer.visible, *bounds);
    batcher.setPass(clipped);
    content();
  }
  batcher.setPass(outer);
  --gpu_->masksInUse;
}

void Renderer::drawWithin(const Rect& box, const std::function<void()>& content) {
  Batcher& batcher = gpu_->batcher;
  const Pass outer = batcher.pass();
  Pass within = outer;
  within.visible = overlap(outer.visible, box);
  if (within.visible.width <= 0 || within.visible.height <= 0) return;
  batcher.setPass(within);
  content();
  batcher.setPass(outer);
}

void Renderer::drawWithin(std::span<const Rect> boxes, const std::function<void()>& content) {
  Batcher& batcher = gpu_->batcher;
  const Pass outer = batcher.pass();
  if (outer.partCount > 0 || boxes.size() > Pass::kMostParts) {
    for (const Rect& box : boxes) drawWithin(box, content);
    return;
  }
  Pass within = outer;
  std::optional<Rect> all;
  for (const Rect& box : boxes) {
    const Rect part = overlap(outer.visible, box);
    if (part.width <= 0 || part.height <= 0) continue;
    within.parts[within.partCount++] = part;
    all = united(all.value_or(part), part);
  }
  if (!all) return;
  within.visible = *all;
  // One box needs no parts: the visible box is it.
  if (within.partCount == 1) within.partCount = 0;
  batcher.setPass(within);
  content();
  batcher.setPass(outer);
}

void Renderer::drawInto(const Texture& canvas, const std::function<void()>& content) {
  Batcher& batcher = gpu_->batcher;
  const Pass outer = batcher.pass();
  batcher.flush();
  batcher.setPass(passInto(resident(canvas, 1), Rect::of(canvas.size())));
  content();
  batcher.setPass(outer);
}

void Renderer::keepWithin(const Texture& shape, double threshold) {
  Batcher& batcher = gpu_->batcher;
  const Pass outer = batcher.pass();
  Pass cutting = outer;
  cutting.threshold = float(threshold);
  batcher.setPass(cutting);
  // The whole picture, transparent border too, so that nothing outside the shape is kept.
  const Rect whole = Rect::of(shape.size());
  const Affine toWorld = Affine::scaling({outer.view.width / whole.width, outer.view.height / whole.height});
  const double scale = stretchOf(toWorld) * density() / kPictureDensity;
  GlTexture& gl = resident(shape, scale);
  addBox(batcher, {gl.name(), gpu_->filterFor(gl, scale), Mix::keep}, {0, 0, 1, 1}, whole, toWorld, kWhite);
  batcher.setPass(outer);
}

void Renderer::clear(Color color) { gpu_->batcher.clear(premultiplied(color)); }

}  // namespace engine
