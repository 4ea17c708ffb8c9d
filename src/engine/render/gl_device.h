#pragma once

#include <array>
#include <memory>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/raster.h"

struct SDL_Window;

namespace engine {

class GlDevice;

/// A texture in GL's memory. It may be dropped at any time, even after its device or in the middle of a
/// frame that shows it: the device frees it between frames.
class GlTexture {
  friend class GlDevice;

 public:
  enum class Format { rgba, mask };
  enum class Filter { nearest, bilinear, mipmapped };

  /// Without `pixels` the content is undefined until it is drawn into.
  GlTexture(GlDevice& device, PixelSize size, Format format, const void* pixels);
  /// A picture of premultiplied pixels, which drawing on the processor takes over rather than copies. It
  /// comes quickest in the order that `GlDevice::channelOrder` gives.
  GlTexture(GlDevice& device, Image picture, ChannelOrder order = ChannelOrder::rgba);
  /// The same with all of its mipmap levels, the largest first.
  GlTexture(GlDevice& device, std::vector<Image> levels, ChannelOrder order = ChannelOrder::rgba);
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  PixelSize size() const { return size_; }
  unsigned name() const { return name_; }
  /// For drawing into the texture.
  unsigned framebuffer();
  /// Makes the smaller copies that `Filter::mipmapped` reads, unless they are up to date. Only for `rgba`.
  void makeMipmaps();

 private:
  /// Hands `surface` to the device, under a name of its own.
  void keep(GlDevice& device, std::unique_ptr<raster::Surface> surface);
  /// Makes the pictures' levels a surface, blue first, in place, and keeps it.
  void takeOver(GlDevice& device, std::vector<Image> levels, ChannelOrder order);
  /// Makes GL's texture and binds it, to be given its pixels.
  void makeName();

  std::weak_ptr<GlDevice> device_;
  PixelSize size_;
  raster::Surface* own_ = nullptr;  ///< Where the device draws itself, which keeps it.
  unsigned name_ = 0;
  unsigned framebuffer_ = 0;
  bool hasMipmaps_ = false;
  bool hasLevels_ = false;  ///< Room for the smaller copies.
};

/// One OpenGL ES 3 context with its shaders.
class GlDevice : public std::enable_shared_from_this<GlDevice> {
 public:
  /// What a shader does besides colouring. Each mix is its own program: a software rasteriser pays for every
  /// instruction on every pixel.
  struct Features {
    bool textured = false;
    bool masked = false;
    bool thresholded = false;
  };

  /// Asks for the frame buffer that we draw fastest into. Call before making a window.
  static void requestAttributes();

  /// Without a window the context is an offscreen one. A software rasteriser's threads run a little below
  /// the calling thread. Throws `std::runtime_error` when GL is not to be had.
  explicit GlDevice(SDL_Window* window);
  ~GlDevice();
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;

  /// Makes the context current and frees the textures dropped since the last call.
  void activate();
  PixelSize windowSize() const;
  /// Whether the processor rasterises, rather than a graphics card.
  bool isSoftware() const;
  /// From now on pictures and frame buffers are kept in our memory and drawn by `raster`, which draws the
  /// game's flat pictures several times faster than a rasteriser made for every kind of 3D drawing; GL only
  /// shows the frame. Call before making any texture. False, and nothing changes, when GL cannot show our
  /// pixels as they are.
  bool drawOnProcessor();
  bool drawsOnProcessor() const { return ownDrawing_; }
  /// The order in which a picture's channels are kept, which a decoder can give it at no cost.
  ChannelOrder channelOrder() const { return ownDrawing_ ? ChannelOrder::bgra : ChannelOrder::rgba; }
  /// Of a texture or frame buffer, while drawing on the processor; 0 is the window's, as large as it is,
  /// with its top row first.
  raster::Surface* surface(unsigned name);
  /// Covers the whole window with `frame`, stretched.
  void stretchToWindow(GlTexture& frame, PixelSize window);
  /// Shows in the window what was drawn into the window's own surface. Only needed when drawing on the
  /// processor.
  void present();
  /// What the frame buffer of `target` holds, with its bottom row first.
  Image read(GlTexture& target);

  /// `projection` is the scale (x, y) and then the offset (x, y) from world to clip space.
  void useProgram(Features features, const std::array<float, 4>& projection, float threshold);
  void bindPicture(unsigned texture, GlTexture::Filter filter);
  void bindMask(unsigned texture);
  /// Binds it for drawing and reading.
  void bindFramebuffer(unsigned framebuffer);
  /// Times another frame buffer was bound since the last call.
  int takeSwitches() { return std::exchange(switches_, 0); }

 private:
  friend class GlTexture;

  struct Program {
    unsigned name = 0;
    int projection = -1;
    int threshold = -1;
  };
  struct Dropped {
    unsigned texture;
    unsigned framebuffer;
  };
  struct Surface;

  static Program link(Features features);
  void makeSamplers();
  /// Readies `texture` to be drawn whole over the whole viewport as it is, in a strip of four corners,
  /// without blending or a scissor. The drawing state is left to the next batch to set.
  void prepareCopy(unsigned texture, GlTexture::Filter filter);
  /// Each level from the one above it, as the pictures are drawn. The drawing state is left to the next
  /// batch to set.
  void drawLevels(unsigned texture, PixelSize size);
  /// Into the texture that the window is covered with.
  unsigned upload(const raster::Surface& surface);

  std::unique_ptr<Surface> surface_;
  std::array<Program, 8> programs_;
  std::array<unsigned, 3> samplers_{};
  std::vector<Dropped> dropped_;
  unsigned levelFramebuffer_ = 0;
  unsigned boundFramebuffer_ = 0;
  int switches_ = 0;
  bool ownDrawing_ = false;
  std::unordered_map<unsigned, std::unique_ptr<raster::Surface>> surfaces_;
  unsigned lastSurface_ = 0;
  std::unique_ptr<raster::Surface> windowSurface_;
  unsigned shown_ = 0;  ///< A GL texture for `windowSurface_`.
  unsigned shownFramebuffer_ = 0;
  PixelSize shownSize_;
};

}  // namespace engine
