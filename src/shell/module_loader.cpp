#include "shell/module_loader.h"

#include "framework/app.h"

namespace shell {

ModuleLoader::ModuleLoader(zq::App& app, zq::Packages packages, zq::Launcher& launcher, engine::Node& clock)
    : app_(app), packages_(std::move(packages)), launcher_(launcher), clock_(clock) {}

zq::GameBase& ModuleLoader::loadModule(const zq::Package& package, const engine::Path& packageFolder,
                                       const engine::Path& soundFolder) {
  reset();
  engine::Files& files = app_.engine().files();
  std::vector<engine::Path> paths = files.searchPaths();
  paths.insert(paths.begin(), {soundFolder, packageFolder / "res"});
  files.setSearchPaths(std::move(paths));
  game_ = package.start(app_, launcher_);
  return *game_;
}

void ModuleLoader::reset() {
  app_.engine().files().setSearchPaths({"res/i18n", "res"});
  // A removed scene is freed only when the frame ends, so its game object is held until the next one.
  if (game_) clock_.plan(0, [game = std::shared_ptr(std::move(game_))] {});
}

}  // namespace shell
