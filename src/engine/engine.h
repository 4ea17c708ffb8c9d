#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/journal.h"
#include "engine/scene/node.h"

namespace engine {

class Audio;
class Scheduler;
class SkeletonCache;
class TextureCache;
class TouchDispatcher;

/// One game's world: its clock, its node tree and the subsystems that serve it. It runs on one thread,
/// in fixed ticks, and needs no display until something is drawn.
class Engine {
 public:
  struct Config {
    Path root;  ///< The folder that holds "res".
    Size pixels = kDesignSize;
    std::uint64_t seed = 1;
  };

  explicit Engine(const Config& config);
  ~Engine();

  /// Lets `kTick` pass: touches, then actions and timers, then ticking nodes; at last frees what was removed.
  void tick();
  /// Frees the removed nodes now. Illegal inside a callback.
  void freeRemoved();
  /// Seconds since the start, on the game's clock.
  Seconds now() const { return double(ticks_) * kTick; }

  /// The root of everything on screen.
  Node& stage() { return *stage_; }

  /// Builds a node that has no parent, such as a brush or a stencil.
  template <class T, class... Args>
  std::unique_ptr<T> make(Args&&... args) {
    auto node = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Node&>(*node).build(*this);
    return node;
  }

  /// Runs `call`. If it throws, the error goes to the error hook and the game goes on: the engine guards
  /// each touch event and each step of an action so.
  void guard(const Callback& call);
  /// `hook` is called inside the `catch` block.
  void setErrorHook(std::function<void(const std::exception&)> hook) { errorHook_ = std::move(hook); }

  const Screen& screen() const { return screen_; }
  /// Scenes lay themselves out once, so change this only between scenes.
  void setScreen(const Screen& screen) { screen_ = screen; }
  Random& random() { return random_; }
  Files& files() { return files_; }
  Journal& journal() { return journal_; }
  Scheduler& scheduler() { return *scheduler_; }
  TouchDispatcher& touches() { return *touches_; }
  Audio& audio() { return *audio_; }
  SkeletonCache& skeletons() { return *skeletons_; }
  TextureCache& textures() { return *textures_; }
  Renderer& renderer() { return *renderer_; }

 private:
  friend class Node;

  std::int64_t ticks_ = 0;
  Screen screen_;
  Random random_;
  Files files_;
  Journal journal_;
  std::function<void(const std::exception&)> errorHook_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<TouchDispatcher> touches_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<SkeletonCache> skeletons_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<Renderer> renderer_;

  // Nodes come last, so that they go before the subsystems that they use.
  std::vector<std::unique_ptr<Node>> removed_;
  std::unique_ptr<Node> stage_;
};

}  // namespace engine
