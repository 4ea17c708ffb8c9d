#pragma once

#include <memory>

#include "engine/core/files.h"
#include "framework/game_base.h"
#include "framework/package.h"

namespace shell {

/// Starts compiled-in packages, and points the resource look-up at their folders or back at the shell's.
class ModuleLoader {
 public:
  /// `clock` is a node that outlasts scenes.
  ModuleLoader(zq::App& app, zq::Packages packages, zq::Launcher& launcher, engine::Node& clock);

  /// Null when no such package is compiled in.
  const zq::Package* find(std::string_view id) const { return packages_.find(id); }

  /// Runs the package's start-up, in place of any that is loaded.
  zq::GameBase& loadModule(const zq::Package& package, const engine::Path& packageFolder,
                           const engine::Path& soundFolder);
  /// Back to the shell alone. The package's scenes must be gone by the end of this frame.
  void reset();

  /// The loaded package's game object, or null.
  zq::GameBase* game() const { return game_.get(); }

 private:
  zq::App& app_;
  zq::Packages packages_;
  zq::Launcher& launcher_;
  engine::Node& clock_;
  std::unique_ptr<zq::GameBase> game_;
};

}  // namespace shell
