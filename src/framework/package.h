#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

class App;
class GameBase;

/// What a running package may ask of the shell that entered it. It outlives the package.
class Launcher {
 public:
  virtual ~Launcher() = default;

  /// Starts counting study time, unless it is being counted already.
  virtual void initTimer(std::string productName, bool isRecommend) = 0;
  /// The child wants to leave. Stops a running study timer and no more; otherwise asks the host to end the
  /// game, and keeps `releaseCallback` for the game exit.
  virtual void settlementProduct(std::function<void()> releaseCallback = {}) = 0;
};

/// A content package. Its code is compiled in: its folder supplies resources only.
struct Package {
  std::string id;
  /// The package's start-up, run at every entry: makes its game object, with fresh state.
  std::function<std::unique_ptr<GameBase>(App&, Launcher&)> start;
};

/// The packages that a launch record can name.
class Packages {
 public:
  void add(Package package) { packages_.push_back(std::move(package)); }

  /// Null when none has this id.
  const Package* find(std::string_view id) const {
    for (const Package& package : packages_) {
      if (package.id == id) return &package;
    }
    return nullptr;
  }

 private:
  std::vector<Package> packages_;
};

}  // namespace zq
