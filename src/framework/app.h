#pragma once

#include "engine/engine.h"
#include "framework/director.h"
#include "framework/error_handler.h"
#include "framework/host.h"
#include "framework/store.h"
#include "framework/texts.h"

namespace zq {

/// While either is set, no touch reaches a handler.
struct TouchLocks {
  bool touchLock = false;        ///< A package's own.
  bool globalTouchLock = false;  ///< Held by the shell's curtains and interludes.
};

/// Everything that lasts for a whole run, whichever package is playing.
class App {
 public:
  struct Config {
    engine::Engine::Config engine;
    engine::Path dataFolder;  ///< The one folder that the game writes to.
  };

  /// `host` must outlive the app.
  App(Host& host, const Config& config);

  /// One tick of the engine, then the scene changes that it asked for.
  void tick();

  engine::Engine& engine() { return engine_; }
  Host& host() { return host_; }
  Store& store() { return store_; }
  Texts& texts() { return texts_; }
  Director& director() { return director_; }
  const ErrorHandler& errors() const { return errors_; }
  TouchLocks& locks() { return locks_; }
  const engine::Path& dataFolder() const { return dataFolder_; }
  /// The code that the last launch record or the device gave, unchecked.
  void setLanguage(std::string_view code) { texts_.setLanguage(code); }
  /// The seconds of play that the host has left the child, if it limits them.
  std::optional<int>& gamePlayTime() { return gamePlayTime_; }

 private:
  Host& host_;
  engine::Path dataFolder_;
  engine::Engine engine_;
  Store store_;
  Texts texts_;
  ErrorHandler errors_;
  TouchLocks locks_;
  std::optional<int> gamePlayTime_;
  Director director_;  // Last, so that the scenes go while all else is still there.
};

}  // namespace zq
