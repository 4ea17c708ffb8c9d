#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace zq {

/// A value rather than a build switch, so that every platform's branch runs in the tests.
enum class Platform { android, iPhone, iPad, desktop };

/// The codes are fixed by the host apps.
enum class AppStatus {
  shown = 2,   ///< The first scene has appeared: the host removes its loading view.
  ended = 10,  ///< The game is to end: the host answers with the game exit.
};

/// The custom event that a host fires to have its launch record read anew.
inline constexpr std::string_view kEnterGameEvent = "ENTER_LUA_GAME";

/// Where a host collects errors from the field.
class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  virtual void setUserId(std::string_view id) = 0;
  virtual void setSceneName(std::string_view name) = 0;
  virtual void reportError(std::string_view message, std::string_view trace) = 0;
};

/// The app that embeds the game. It outlives the game and is called on the game's thread, often from inside
/// a touch handler or an action, so it never calls back into the game before the frame has ended.
/// An operation with a body here is optional: the body is what a host without it amounts to.
class Host {
 public:
  virtual ~Host() = default;

  virtual Platform platform() const = 0;
  /// The launch record, unchecked. Null or without entries when there is nothing to launch.
  virtual nlohmann::json getGameInfo() = 0;
  /// A language code such as "en" or "zht".
  virtual std::string deviceLanguage() const = 0;
  /// With dots, such as "1.0.0".
  virtual std::string getVersionName() const = 0;
  /// The length in seconds of "effect/<name>.mp3", or `fallback` when it is unknown.
  virtual double soundDuration(std::string_view path, double fallback) = 0;

  virtual void appStatus(AppStatus status) = 0;
  virtual void showToast(std::string_view text) = 0;

  /// Whether the advert banner shows; nothing when the host cannot tell.
  virtual std::optional<bool> checkBanner() { return std::nullopt; }
  virtual void removeAd() {}
  virtual void removeSplashView() {}
  /// The child comes from the host's own chooser: a host with curtains hangs them on `layer` and opens them.
  virtual void openCurtains(engine::Node& /*layer*/) {}
  /// The course with this package id has been finished.
  virtual void gameCompleted(std::string_view /*id*/) {}
  /// The launch road entered nothing, for a reason meant for the host's developer rather than the child.
  virtual void launchRefused(std::string_view /*reason*/) {}

  virtual CrashReporter* crashReporter() { return nullptr; }
  /// Tags later crash reports with a package id, or "parent" for the shell.
  virtual void setCrashPackage(std::string_view /*id*/) {}
  /// Leaves a breadcrumb for crash reports.
  virtual void spriteCppCrashPath(std::string_view /*label*/) {}

  /// The message bridge: the host's answer, or `fallback` when the call fails and anywhere but on Android.
  std::string sendMessage(std::string_view key, std::optional<std::string_view> value = std::nullopt,
                          std::string_view fallback = {});
  /// A status by way of the message bridge.
  void sendStatusMessage(AppStatus status);

  /// One of the host's analytics operations, by its name ("beginPage", "sendEventUMeng", ...).
  void sendAnalytics(std::string_view operation, std::span<const std::string> arguments = {});
  /// From now on no analytics operation reaches the host.
  void silenceAnalytics() { analyticsSilenced_ = true; }

 protected:
  /// Calls a static method of the Android app; nothing when the call fails.
  virtual std::optional<std::string> callStaticMethod(std::string_view /*className*/,
                                                      std::string_view /*method*/,
                                                      std::span<const std::string> /*arguments*/) {
    return std::nullopt;
  }
  virtual void onAnalytics(std::string_view /*operation*/, std::span<const std::string> /*arguments*/) {}

 private:
  bool analyticsSilenced_ = false;
};

}  // namespace zq
