#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/journal.h"
#include "engine/core/screen.h"
#include "framework/host.h"
#include "framework/package.h"

namespace engine {
class Engine;
}
namespace shell {
class Shell;
}

namespace host {

/// Stands in for the Android app on this computer: owns one game, hands it a launch record and answers
/// status 10 with the game exit. It needs no display; the window and the headless tools build on it.
class LocalHost : public zq::Host {
 public:
  struct Config {
    engine::Path resourceRoot;
    engine::Path dataFolder;
    engine::Size pixels = engine::kDesignSize;
    std::uint64_t seed = 1;
    zq::Platform platform = zq::Platform::android;
    std::vector<zq::Package> packages;  ///< Beside the real `nibbleton`, or with that id in its place.
  };

  /// Nothing runs until `launch`.
  explicit LocalHost(const Config& config);
  ~LocalHost() override;

  /// Starts the shell with this record. Later calls fire the host event, and the shell reads the record
  /// half a second on. Each record is handed over once, so that the game exit does not enter it again.
  void launch(nlohmann::json record);
  /// Why the last record entered nothing; empty when it entered a package.
  const std::string& refusal() const { return refusal_; }

  void tick();
  void pressBack();
  /// Whether the game exit has run since the last launch.
  bool hasEnded() const { return state_ == State::ended; }

  zq::App& app() const { return *app_; }
  engine::Engine& engine() const;

  zq::Platform platform() const override { return platform_; }
  nlohmann::json getGameInfo() override;
  std::string deviceLanguage() const override { return "en"; }
  std::string getVersionName() const override;
  double soundDuration(std::string_view path, double fallback) override;
  void appStatus(zq::AppStatus status) override;
  void showToast(std::string_view text) override;
  void launchRefused(std::string_view reason) override;

 protected:
  /// Ends the game while a derived host, which the scenes call as they go, is still whole.
  void shutDown();

 private:
  enum class State { running, ending, ended };

  zq::Platform platform_;
  State state_ = State::running;
  std::unique_ptr<nlohmann::json> record_;
  std::string refusal_;
  zq::Packages packages_;
  std::unique_ptr<zq::App> app_;
  std::unique_ptr<shell::Shell> shell_;
};

}  // namespace host
