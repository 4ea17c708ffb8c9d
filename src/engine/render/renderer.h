#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/paint.h"
#include "engine/render/texture.h"

struct SDL_Window;

namespace engine {

class Engine;
class PictureWriter;
struct Pass;

/// Draws an engine's stage, to a window or to pictures. It makes no GL context until something is drawn; a
/// call that needs one throws `std::runtime_error` when there is none to be had.
class Renderer {
 public:
  struct FrameStats {
    int drawCalls = 0;
    /// Times drawing moved to another frame buffer. A software rasteriser begins a scene at each, and keeps
    /// as many as the busiest frame needed.
    int switches = 0;
    Seconds ownWork = 0;  ///< Walking the tree and batching, without the time spent inside GL.
    Seconds ownCpu = 0;   ///< Of that, what this thread really ran, without the spells it was switched out.
    /// Inside GL's draw calls, or ours, which finish them when drawing on the processor.
    Seconds inDrawCalls = 0;
    double scale = 1;  ///< Of the frame buffer drawn into, to the window's.
  };

  /// What to capture, and where to put it.
  struct Shot {
    std::vector<Node*> nodes;  ///< Back to front, each with its children and where it is on screen.
    Rect rect;                 ///< In screen coordinates.
    std::filesystem::path path;
  };

  struct Clip {
    double alphaThreshold = 0;  ///< The stencil's shape is where its alpha, from 0 to 1, is above this.
    bool inverted = false;
  };

  explicit Renderer(Engine& engine);
  ~Renderer();

  // For the host.

  /// Call before creating the window, which needs `SDL_WINDOW_OPENGL`.
  static void prepareWindow();
  /// Draws into `window` from now on, and leaves its context current. Call it before anything is drawn. The
  /// window must outlive the renderer.
  void attach(SDL_Window* window);
  /// Draws the stage into the window, with black bars where the shapes differ. The host then swaps. On a
  /// rasteriser that runs late it draws into a smaller frame buffer and stretches that over the window.
  FrameStats drawFrame();
  /// Tells what the last frame cost, from its first tick until it was shown, without any wait for vsync
  /// or for the clock's next step. A frame that cannot be timed so need not be told.
  void noteFrame(Seconds cost);
  /// As a scene starts, so that one seen before is drawn at the size its first seconds needed then.
  void enterScene(const std::string& name);
  /// Waits until everything drawn so far is really done, for timing.
  void finish();

  // Pictures of the game. These need no window.

  /// The stage as a display of that size would show it.
  Image captureScreen(PixelSize display);
  /// Only `nodes`, on transparency, at the density of every other picture.
  Image capture(const std::vector<Node*>& nodes, const Rect& rect);
  /// Saves such a capture as a PNG file. A failure to begin the file is logged and gives false. The file is
  /// written in the background; until then the textures find the picture itself.
  bool shot(const Shot& shot);
  /// Notes each shot that is done with since the last call: "saved" once it is really on disk, or "error".
  void reportWritten();
  /// Waits until every shot is on disk, or has failed, and reports them.
  void finishWriting();

  // For `Node::draw` and `Node::visit`.

  /// Fills the box from (0, 0) to the picture's size.
  void drawPicture(const Texture& texture, const Affine& toWorld, Paint paint);
  /// Stretches the part `uv` of the picture (see `Vertex`) over `box`.
  void drawRegion(const Texture& texture, const Rect& uv, const Rect& box, const Affine& toWorld,
                  Paint paint);
  /// Four corners in order round the edge.
  void drawQuad(const Texture& texture, const std::array<Vertex, 4>& corners, const Affine& toWorld,
                Paint paint);
  /// Three vertices to a triangle. Without a texture they show their plain colours.
  void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, const Affine& toWorld,
                     Paint paint);
  void fillRect(const Rect& box, const Affine& toWorld, Paint paint);

  /// Draws a subtree out of turn, where it stands on screen.
  void drawInPlace(Node& node);
  /// Shows what `content` draws only inside the shape that `stencil` draws, with a smooth edge. May be
  /// nested.
  void drawClipped(Clip clip, const std::function<void()>& stencil, const std::function<void()>& content);
  /// Draws what `content` draws only inside `box`, an upright box in world coordinates rounded to whole
  /// pixels. Nests, and within a clip keeps to it.
  void drawWithin(const Rect& box, const std::function<void()>& content);
  /// Draws what `content` draws only inside these boxes, which must not overlap, as if drawn within each in
  /// turn. Up to `kBoxesInOneVisit` visit it once, unless within others.
  void drawWithin(std::span<const Rect> boxes, const std::function<void()>& content);
  static constexpr size_t kBoxesInOneVisit = 4;
  /// Sends what `content` draws into `canvas`, whose box then is the world.
  void drawInto(const Texture& canvas, const std::function<void()>& content);
  /// Keeps of what the canvas being drawn into holds only what lies where `shape`, stretched over the canvas,
  /// has alpha above `threshold` (0 to 1), with a smooth edge.
  void keepWithin(const Texture& shape, double threshold);
  /// Replaces everything in the canvas being drawn into.
  void clear(Color color);
  /// Real pixels to a design pixel in what is being drawn.
  double density() const;
  /// Whether the pixels are filled by a rasteriser of our own, for which each one costs the game.
  bool drawsOnProcessor() const;

 private:
  struct Gpu;

  void start();
  /// Has GL make ready what nearly every frame draws with, before there is anything to draw.
  void warmUp();
  /// `enlarged` is how much larger the pass is shown than it is drawn.
  FrameStats drawStage(Pass pass, double enlarged = 1);
  /// Drawing on the processor, stretches a black frame of a size not yet tried over the window, which the
  /// frame drawn next covers, and tells the frame scale what that cost.
  void measureStretch(PixelSize window);
  /// `scale` is screen pixels to a texel at the draw that needs it.
  GlTexture& resident(const Texture& texture, double scale);
  /// False when `box` is out of sight.
  bool admit(const Rect& box);

  Engine& engine_;
  std::unique_ptr<Gpu> gpu_;
  std::unique_ptr<PictureWriter> writer_;
};

}  // namespace engine
