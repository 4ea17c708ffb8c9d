/*
 * Keeps the GL context and its textures, and offers two ways of drawing: through GL programs, or
 * into surfaces in memory that are uploaded and copied to the window by present. A texture takes
 * its kind from ownDrawing_ as it is made, so drawOnProcessor has to be called before the first
 * one. Textures hold the device weakly and leave their names in its dropped_ list when they go;
 * activate frees those with the context current. Surfaces hold colours blue first, GL textures red
 * first, and pictures are converted on the way in and out.
 */
#include "engine/render/gl_device.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/processors.h"

namespace engine {
namespace {

/// A full chain of mipmap levels halves the larger side down to one pixel.
int levelsOf(PixelSize size) {
  // A picture of 5 by 3 has three levels: 5 by 3, 2 by 1 and 1 by 1.
  int levels = 1;
  while ((size.width >> (levels - 1)) > 1 || (size.height >> (levels - 1)) > 1) ++levels;
  return levels;
}

void swapRedAndBlue(Image& image) {
  raster::swapRedAndBlue(image.pixels().data(), image.pixels().data(), image.pixels().size());
}

// Unit 0 is the active one in a new context and bindMask returns to it, so a plain glBindTexture
// here reaches the picture's unit.
constexpr int kPictureUnit = 0;
/// GL_BGRA_EXT, from GL_EXT_texture_format_BGRA8888: the order of a window's channels.
constexpr GLenum kBlueFirst = 0x80E1;
constexpr int kMaskUnit = 1;

// The projection holds a scale in xy and an offset in zw; {1, 1, 0, 0} passes positions through as
// clip coordinates. The three locations are the attributes that the constructor enables.
constexpr const char* kVertexShader = R"(
uniform vec4 projection;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
out vec4 color;
void main() {
  uv = cornerUv;
  color = cornerColor;
  gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
})";

// Each define adds one step, so a variant pays only for what it uses. With a threshold of 0.5 and
// alpha changing by 0.2 per pixel, alpha 0.6 comes out as 0.5 in all four channels: coverage, not
// colour. The floor of 1/255 keeps a threshold of 1 from dividing by zero. The mask is read at the
// target's own pixel, not at uv, so it must line up with the target pixel for pixel.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
uniform sampler2D mask;
uniform float threshold;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
  result = color;
#ifdef TEXTURED
  result *= texture(picture, uv);
#endif
#ifdef THRESHOLDED
  // From nothing at the threshold to everything one pixel further in, which keeps the edge smooth. Where alpha
  // only just leaves 0 is a staircase of texels, so without a threshold the stencil's own soft edge serves.
  float ramp = threshold == 0.0 ? 1.0 : max(min(fwidth(result.a), 1.0 - threshold), 1.0 / 255.0);
  result = vec4(clamp((result.a - threshold) / ramp, 0.0, 1.0));
#endif
#ifdef MASKED
  result *= texelFetch(mask, ivec2(gl_FragCoord.xy), 0).r;
#endif
})";

// A software rasteriser's threads begin a scene whenever drawing moves to another frame buffer, while the
// game's thread goes on with the frame. On two processors they took its processor for milliseconds; a little
// lower, they still have every processor that the game's thread leaves them.
void lowerRasteriserThreads() {
  // Linux keeps niceness per thread: this reads the calling thread's, and the directory names
  // under task are the thread ids that setpriority takes.
  const int game = getpriority(PRIO_PROCESS, 0);
  std::error_code error;
  // If the directory cannot be opened, the error code keeps this from throwing and the loop has
  // nothing to visit.
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::string name;
    std::ifstream(task.path() / "comm") >> name;
    if (!name.starts_with("llvmpipe")) continue;
    setpriority(PRIO_PROCESS, id_t(std::stoul(task.path().filename().string())), game + kBelowTheGame);
  }
}

[[noreturn]] void fail(const std::string& what, const char* why) {
  throw std::runtime_error("cannot " + what + ": " + why);
}

// A shader that does not compile makes the program fail to link, which link reports. Deleting it
// here only marks it: GL keeps it as long as it is attached to the program.
void attachShader(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

}  // namespace

// Pixels may be null, which in GL gives storage with undefined content, for a texture that is
// drawn into before it is read. Otherwise they are packed rows, four bytes a pixel for rgba and
// one for the single channel.
GlTexture::GlTexture(GlDevice& device, PixelSize size, Format format, const void* pixels)
    : device_(device.weak_from_this()), size_(size) {
  const bool rgba = format == Format::rgba;
  if (device.ownDrawing_) {
    auto surface = std::make_unique<raster::Surface>(size, !rgba);
    const size_t count = size_t(size.width) * size_t(size.height);
    if (pixels && rgba) {
      raster::swapRedAndBlue(static_cast<const Color*>(pixels), surface->colors(), count);
    } else if (pixels) {
      std::memcpy(surface->channel(), pixels, count);
    }
    keep(device, std::move(surface));
    return;
  }
  makeName();
  glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, size.width, size.height, 0, rgba ? GL_RGBA : GL_RED,
               GL_UNSIGNED_BYTE, pixels);
}

// The size is taken in the initialiser list, before the picture is moved away. Channels are
// swapped only where the picture's order is not the one its path stores.
GlTexture::GlTexture(GlDevice& device, Image picture, ChannelOrder order)
    : device_(device.weak_from_this()), size_(picture.size()) {
  if (device.ownDrawing_) {
    std::vector<Image> levels;
    levels.push_back(std::move(picture));
    takeOver(device, std::move(levels), order);
    return;
  }
  if (order == ChannelOrder::bgra) swapRedAndBlue(picture);
  makeName();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.width, size_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels().data());
}

// Needs at least one level, and each must have the size that GL reserves for it: half the one
// before, rounded down, and at least 1. Both flags start set, so makeMipmaps leaves the given
// levels as they are.
GlTexture::GlTexture(GlDevice& device, std::vector<Image> levels, ChannelOrder order)
    : device_(device.weak_from_this()), size_(levels.front().size()), hasMipmaps_(true), hasLevels_(true) {
  if (device.ownDrawing_) {
    takeOver(device, std::move(levels), order);
    return;
  }
  if (order == ChannelOrder::bgra) std::ranges::for_each(levels, swapRedAndBlue);
  makeName();
  // Storage for every level at once: given level by level, the driver would copy them all again on first use.
  glTexStorage2D(GL_TEXTURE_2D, GLsizei(levels.size()), GL_RGBA8, size_.width, size_.height);
  for (size_t level = 0; level < levels.size(); ++level) {
    const Image& image = levels[level];
    glTexSubImage2D(GL_TEXTURE_2D, GLint(level), 0, 0, image.width(), image.height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, image.pixels().data());
  }
}

// Leaves the new texture bound, which the constructors rely on when they give it storage right
// after.
void GlTexture::makeName() {
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  // Without this the driver sets memory aside for mipmaps, which most pictures never need.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
}

void GlTexture::takeOver(GlDevice& device, std::vector<Image> levels, ChannelOrder order) {
  if (order == ChannelOrder::rgba) std::ranges::for_each(levels, swapRedAndBlue);
  keep(device, std::make_unique<raster::Surface>(std::move(levels)));
}

// The device owns the surface and own_ only points to it. The name is a key into surfaces_,
// unknown to GL; 0 is not used for a texture, as surface takes it for the window.
void GlTexture::keep(GlDevice& device, std::unique_ptr<raster::Surface> surface) {
  own_ = surface.get();
  name_ = ++device.lastSurface_;
  device.surfaces_.emplace(name_, std::move(surface));
}

// GL names can be deleted only while their context is current, which a destructor cannot count on,
// so they wait for activate. If the device is gone, its context has taken them along.
GlTexture::~GlTexture() {
  if (const auto device = device_.lock()) device->dropped_.push_back({name_, framebuffer_});
}

// Asking for the frame buffer counts as drawing into the texture: its smaller levels are then out
// of date, and makeMipmaps draws them again. Even GlDevice::read has this effect.
unsigned GlTexture::framebuffer() {
  if (own_) {
    own_->touch();
    return name_;
  }
  if (framebuffer_ == 0) {
    glGenFramebuffers(1, &framebuffer_);
    // Bound through the device, so that boundFramebuffer_ agrees with GL.
    if (const auto device = device_.lock()) device->bindFramebuffer(framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
  }
  hasMipmaps_ = false;
  return framebuffer_;
}

// GL's own mipmapping would build a program of its own on first use, which on a software rasteriser costs
// a tenth of a second in the middle of a frame; ours are built already.
void GlTexture::makeMipmaps() {
  if (own_) {
    own_->makeMipmaps();
    return;
  }
  if (hasMipmaps_) return;
  const auto device = device_.lock();
  if (!device) return;
  glBindTexture(GL_TEXTURE_2D, name_);
  // Storage for the smaller levels is made once and filled by drawLevels. The lower limit matters
  // for narrow pictures: level 2 of 8 by 2 would be 2 by 0, and becomes 2 by 1.
  if (!std::exchange(hasLevels_, true)) {
    for (int level = 1, levels = levelsOf(size_); level < levels; ++level) {
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, std::max(size_.width >> level, 1),
                   std::max(size_.height >> level, 1), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
  }
  device->drawLevels(name_, size_);
  hasMipmaps_ = true;
}

/// The SDL side, apart so that a half-made one is cleaned up too.
struct GlDevice::Surface {
  bool startedVideo = false;
  // Set only for a window opened here. The destructor destroys this one and leaves a window that
  // was passed in to its owner.
  SDL_Window* hiddenWindow = nullptr;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;

  void openHiddenWindow() {
    // Hints count only when video starts. If it is running already, the call below just adds a
    // reference, which the destructor gives back.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    startedVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The override must not outlast this start, or a later one would be offscreen too.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!startedVideo) fail("start offscreen drawing", SDL_GetError());
    requestAttributes();
    window = hiddenWindow = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) fail("open an offscreen surface", SDL_GetError());
  }

  // The context goes before its window, and the window before the video system that both depend
  // on.
  ~Surface() {
    if (context) SDL_GL_DeleteContext(context);
    if (hiddenWindow) SDL_DestroyWindow(hiddenWindow);
    if (startedVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

// SDL reads these when it creates a window and a context, so they have to be set before. The
// constructor gets here only for its hidden window; whoever passes a window sets them first.
void GlDevice::requestAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // No depth is needed: the vertex shader puts everything at depth 0.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

GlDevice::GlDevice(SDL_Window* window) : surface_(std::make_unique<Surface>()) {
  surface_->window = window;
  if (!window) surface_->openHiddenWindow();
  // Creating the context also makes it current, which the GL calls below need.
  surface_->context = SDL_GL_CreateContext(surface_->window);
  if (!surface_->context) fail("start OpenGL ES 3", SDL_GetError());
  glDisable(GL_DITHER);
  // On is the resting state: the methods here that copy a whole picture switch it off and it is
  // switched on again once they have drawn.
  glEnable(GL_SCISSOR_TEST);
  for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
  makeSamplers();
  // Only threads that already run can be found, so this comes after the context is made.
  if (isSoftware()) lowerRasteriserThreads();
}

GlDevice::~GlDevice() = default;

void GlDevice::makeSamplers() {
  // In the order of GlTexture::Filter.
  constexpr std::array<GLint, 3> kMinifiers{GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST};
  glGenSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
  for (size_t i = 0; i < samplers_.size(); ++i) {
    // A sampler outweighs the texture's own filters, so one texture can be drawn with different
    // ones. Enlarging never uses mipmaps, so the last two share GL_LINEAR there.
    glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, kMinifiers[i]);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, i == 0 ? GL_NEAREST : GL_LINEAR);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
}

// The counter moves only when the target changes. With drawing on the processor the name is a key
// of surfaces_ or 0, so it is remembered but kept from GL.
void GlDevice::bindFramebuffer(unsigned framebuffer) {
  if (std::exchange(boundFramebuffer_, framebuffer) != framebuffer) ++switches_;
  if (!ownDrawing_) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

// The extension is required because upload hands GL the surfaces blue first, as they are. Without
// it the device stays with GL and returns false.
bool GlDevice::drawOnProcessor() {
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  ownDrawing_ = extensions &&
                std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
  return ownDrawing_;
}

// Gives null for a name it does not know. Name 0 is the window's surface, made on first use and
// again whenever the window's size changes; that loses its content and leaves earlier pointers to
// it dangling.
raster::Surface* GlDevice::surface(unsigned name) {
  if (name != 0) {
    const auto found = surfaces_.find(name);
    return found == surfaces_.end() ? nullptr : found->second.get();
  }
  const PixelSize size = windowSize();
  if (!windowSurface_ || windowSurface_->size() != size) {
    windowSurface_ = std::make_unique<raster::Surface>(size, false);
  }
  return windowSurface_.get();
}

unsigned GlDevice::upload(const raster::Surface& surface) {
  const PixelSize size = surface.size();
  if (shown_ == 0) {
    glGenTextures(1, &shown_);
    glGenFramebuffers(1, &shownFramebuffer_);
  }
  glBindTexture(GL_TEXTURE_2D, shown_);
  // Storage is made again only when the size changes; otherwise the pixels are replaced in place,
  // which spares an allocation in each frame.
  if (std::exchange(shownSize_, size) != size) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, kBlueFirst, size.width, size.height, 0, kBlueFirst, GL_UNSIGNED_BYTE,
                 surface.colors());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, shownFramebuffer_);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, shown_, 0);
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.width, size.height, kBlueFirst, GL_UNSIGNED_BYTE,
                    surface.colors());
  }
  return shown_;
}

// Drawing through GL has reached the window's buffer already, so there is nothing to copy.
// Swapping the buffers is left to the caller.
void GlDevice::present() {
  if (!ownDrawing_) return;
  const raster::Surface& drawn = *surface(0);
  const PixelSize size = drawn.size();
  upload(drawn);
  // The window's pixels are blue first and, to the rasteriser, top row first, as ours are: a blit that turns
  // ours over is then a plain copy, where any other way of showing them runs a program over every pixel.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, shownFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A blit is cut by the scissor box too, and the last one set may not cover the window.
  glDisable(GL_SCISSOR_TEST);
  // The source runs from its height down to 0: in a window 720 pixels high, row 0 of the surface
  // lands in GL's row 719, the top one.
  glBlitFramebuffer(0, size.height, size.width, 0, 0, 0, size.width, size.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glEnable(GL_SCISSOR_TEST);
}

// The result is red first either way, with rows in the order in which the texture stores them.
Image GlDevice::read(GlTexture& target) {
  Image image(target.size());
  if (target.own_) {
    raster::swapRedAndBlue(target.own_->colors(), image.pixels().data(), image.pixels().size());
    return image;
  }
  bindFramebuffer(target.framebuffer());
  glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
  return image;
}

// Sets everything for a copy that fills the viewport but the target and the viewport itself. The
// caller draws four vertices as a strip and switches the scissor test on again; blending stays off
// until something enables it.
void GlDevice::prepareCopy(unsigned texture, GlTexture::Filter filter) {
  struct Corner {
    float x, y, u, v;
    std::array<uint8_t, 4> color;
  };
  constexpr std::array<uint8_t, 4> kOpaque{255, 255, 255, 255};
  // Static, because GL is given only addresses and reads the corners at the draw call, after this
  // method has returned.
  static constexpr std::array<Corner, 4> kCorners{
      {{-1, -1, 0, 0, kOpaque}, {1, -1, 1, 0, kOpaque}, {-1, 1, 0, 1, kOpaque}, {1, 1, 1, 1, kOpaque}}};
  useProgram({.textured = true}, {1, 1, 0, 0}, 0);
  bindPicture(texture, filter);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &kCorners[0].x);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &kCorners[0].u);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), kCorners[0].color.data());
}

// Draws each level from the one above: 256 by 64 gives 128 by 32, and so on down to 2 by 1 and 1
// by 1. Afterwards this frame buffer is still bound and the viewport is that of the last level, so
// the next drawing has to set both.
void GlDevice::drawLevels(unsigned texture, PixelSize size) {
  if (levelFramebuffer_ == 0) glGenFramebuffers(1, &levelFramebuffer_);
  bindFramebuffer(levelFramebuffer_);
  prepareCopy(texture, GlTexture::Filter::bilinear);
  // Halving by bilinear reads between four texels, while only the level above can be read.
  for (int level = 1, levels = levelsOf(size); level < levels; ++level) {
    // Reading is confined to the level above, since sampling the level that is being drawn has no
    // defined result. prepareCopy left the texture bound for these calls.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level - 1);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    glViewport(0, 0, std::max(size.width >> level, 1), std::max(size.height >> level, 1));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
  // Detached, because a texture still attached to a frame buffer that is not bound would keep its
  // memory after being deleted.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  // GL's default, which lets the whole chain be read again.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1000);
  glEnable(GL_SCISSOR_TEST);
}

// The context is made current first, as the deletions below need it.
void GlDevice::activate() {
  SDL_GL_MakeCurrent(surface_->window, surface_->context);
  for (const Dropped& dropped : dropped_) {
    if (ownDrawing_) {
      surfaces_.erase(dropped.texture);
      continue;
    }
    // Deleting the bound frame buffer binds the window's, and its name may come back for another.
    if (dropped.framebuffer == boundFramebuffer_) boundFramebuffer_ = 0;
    // A texture that was never drawn into has frame buffer 0 here, which GL ignores.
    glDeleteFramebuffers(1, &dropped.framebuffer);
    glDeleteTextures(1, &dropped.texture);
  }
  dropped_.clear();
}

// In pixels, which on a dense screen are more than the units in which SDL gives a window's size.
PixelSize GlDevice::windowSize() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(surface_->window, &size.width, &size.height);
  return size;
}

bool GlDevice::isSoftware() const {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // Without a name the device counts as hardware. The names are looked for anywhere in the string,
  // as drivers add details to them.
  const std::string_view name = renderer ? renderer : "";
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast", "SwiftShader"},
                             [&](std::string_view soft) { return name.find(soft) != name.npos; });
}

// A frame of 640 by 360 is doubled into a window of 1280 by 720, while one of 960 by 540 is
// smoothed.
void GlDevice::stretchToWindow(GlTexture& frame, PixelSize window) {
  const PixelSize size = frame.size();
  // Doubling each pixel costs a rasteriser on the processor two thirds of smoothing, and looks no coarser
  // than a screen of half the size.
  const bool doubled = window.width == 2 * size.width && window.height == 2 * size.height;
  // This fills only the window's surface in memory; present then brings it to the window.
  if (frame.own_) {
    constexpr Color kOpaque{255, 255, 255, 255};
    const std::array<raster::Point, 6> corners{{{-1, -1, 0, 0, kOpaque},
                                                {1, -1, 1, 0, kOpaque},
                                                {-1, 1, 0, 1, kOpaque},
                                                {-1, 1, 0, 1, kOpaque},
                                                {1, -1, 1, 0, kOpaque},
                                                {1, 1, 1, 1, kOpaque}}};
    const raster::Box whole{0, 0, window.width, window.height};
    raster::draw({.target = surface(0),
                  .projection = {1, 1, 0, 0},
                  .viewport = whole,
                  .scissor = whole,
                  .picture = frame.own_,
                  .sampling = doubled ? raster::Sampling::nearest : raster::Sampling::bilinear,
                  .blend = raster::Blend::replace},
                 corners);
    return;
  }
  // Drawn rather than blitted: the rasteriser blits through a program of its own that took it a third longer
  // to fill the window.
  bindFramebuffer(0);
  glViewport(0, 0, window.width, window.height);
  prepareCopy(frame.name(), doubled ? GlTexture::Filter::nearest : GlTexture::Filter::bilinear);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glEnable(GL_SCISSOR_TEST);
}

GlDevice::Program GlDevice::link(Features features) {
  // The version must be the first line of a shader, so the header goes in front of both sources.
  std::string header = "#version 300 es\n";
  if (features.textured) header += "#define TEXTURED\n";
  if (features.masked) header += "#define MASKED\n";
  if (features.thresholded) header += "#define THRESHOLDED\n";

  const GLuint name = glCreateProgram();
  attachShader(name, GL_VERTEX_SHADER, header + kVertexShader);
  attachShader(name, GL_FRAGMENT_SHADER, header + kFragmentShader);
  glLinkProgram(name);
  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 512> log{};
    glGetProgramInfoLog(name, static_cast<GLsizei>(log.size()), nullptr, log.data());
    fail("build a shader", log.data());
  }
  // A sampler's unit is kept by the program, so setting both once is enough, but the program has
  // to be in use for it. In variants without them the location is -1, which GL ignores; the same
  // holds for the threshold.
  glUseProgram(name);
  glUniform1i(glGetUniformLocation(name, "picture"), kPictureUnit);
  glUniform1i(glGetUniformLocation(name, "mask"), kMaskUnit);
  return {name, glGetUniformLocation(name, "projection"), glGetUniformLocation(name, "threshold")};
}

void GlDevice::useProgram(Features features, const std::array<float, 4>& projection, float threshold) {
  // One slot for each mix of features: textured and thresholded give 1 + 4 = 5. A program is
  // linked on first use and then kept, and name 0 marks a slot still empty.
  Program& program = programs_[features.textured + 2 * features.masked + 4 * features.thresholded];
  if (program.name == 0) program = link(features);
  glUseProgram(program.name);
  glUniform4fv(program.projection, 1, projection.data());
  glUniform1f(program.threshold, threshold);
}

// The mipmap filter needs the full chain of levels, so makeMipmaps has to come before it.
void GlDevice::bindPicture(unsigned texture, GlTexture::Filter filter) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindSampler(kPictureUnit, samplers_[static_cast<size_t>(filter)]);
}

// No sampler is bound: the shader fetches single texels, which no filter touches.
void GlDevice::bindMask(unsigned texture) {
  glActiveTexture(GL_TEXTURE0 + kMaskUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glActiveTexture(GL_TEXTURE0 + kPictureUnit);
}

}  // namespace engine
