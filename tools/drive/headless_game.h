#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drive/events.h"
#include "drive/player.h"
#include "drive/scratch_folder.h"
#include "engine/engine.h"
#include "host/local_host.h"

namespace engine {
class Image;
}

namespace drive {

class MixRecorder;

/// How a headless game starts. Most runs name only the scene.
struct Setup {
  std::string scene;   ///< Empty for the package's first.
  std::string params;  ///< The scene's parameters as JSON.
  std::string launch;  ///< A whole launch record as JSON, in place of the other two.
  engine::Size size = engine::kDesignSize;
  std::uint64_t seed = 1;
  engine::Path data;  ///< The writable folder; a fresh one when empty.
  engine::Path mix;   ///< Where `saveMix` writes what a sound device would put out; nowhere when empty.
  zq::Platform platform = zq::Platform::android;
  std::vector<zq::Package> packages;  ///< Beside the real `nibbleton`, or with that id in its place.
  std::function<void(const Event&)> onEvent;
};

/// The real game without a display, started through the launch road. Time passes only when asked to, and
/// nothing is drawn unless a picture is. `drive`, `bench` and the tests all run on it.
class HeadlessGame : public host::LocalHost {
 public:
  /// A step that takes a scripted player longer than this is a dead end.
  static constexpr engine::Seconds kPlayLimit = 240;

  explicit HeadlessGame(const Setup& setup = {});
  ~HeadlessGame() override;

  // Time, counted from the build of the first package scene.

  engine::Seconds now() const { return engine().now(); }
  void tick();
  void wait(engine::Seconds seconds);
  /// False when `timeout` passes first.
  bool waitUntil(const std::function<bool()>& condition, engine::Seconds timeout = 30);
  /// Waits until the scene of that name has fully appeared.
  bool waitForScene(std::string_view name, engine::Seconds timeout = 30);
  /// Has `step` run each tick from now on, given the tick itself to call.
  void wrapTicks(std::function<void(const engine::Callback& tick)> step) { aroundTick_ = std::move(step); }

  // Input. Each of the first three, and the back key, takes one tick.

  void down(int finger, engine::Vec2 point);
  void move(int finger, engine::Vec2 point);
  void up(int finger);
  void tap(engine::Vec2 point);
  void drag(engine::Vec2 from, engine::Vec2 to, engine::Seconds seconds);
  void back();
  /// A toddler's seeded mischief: see `drive::monkey`.
  void monkey(engine::Seconds seconds);

  /// Has the scripted players finish `scenes` scenes, not counting the loading scene. When one cannot, that
  /// is an `error` event and false.
  bool play(int scenes = 1);
  /// Lets the running scene's player play until `condition` holds, and leaves its finger where it is then.
  /// False when the scene ends or `timeout` passes first.
  bool playUntil(const std::function<bool()>& condition, engine::Seconds timeout = kPlayLimit);
  /// A child for a test to move by hand, with the looks and gestures of a script.
  Player& child() { return child_; }

  // Looking.

  /// The running scene's name in lower case.
  std::string scene() const;
  engine::Node& sceneRoot() const;
  /// How many scenes have started to run.
  int scenesRun() const { return scenesRun_; }
  const Events& events() const { return events_; }
  std::vector<std::string> errors() const { return events_.values("error"); }
  /// The ids of the looping sounds that play now.
  std::vector<std::string> loopsSounding() const;
  /// The calls to the host that make no event, such as "removeAd" or "setCrashPackage parent".
  const std::vector<std::string>& hostCalls() const { return hostCalls_; }
  engine::Image screenshot();
  /// Writes the sound of the run so far into `Setup::mix` (see `MixRecorder`). False when it cannot.
  bool saveMix() const;

  /// The seeded randomness of whoever is at the screen, apart from the game's own.
  engine::Random& whims() { return whims_; }

  void removeAd() override { hostCalls_.push_back("removeAd"); }
  void removeSplashView() override { hostCalls_.push_back("removeSplashView"); }
  void openCurtains(engine::Node&) override { hostCalls_.push_back("openCurtains"); }
  void gameCompleted(std::string_view id) override { noteCall("gameCompleted", id); }
  void setCrashPackage(std::string_view id) override { noteCall("setCrashPackage", id); }
  void spriteCppCrashPath(std::string_view label) override { noteCall("spriteCppCrashPath", label); }

 private:
  HeadlessGame(const Setup& setup, std::unique_ptr<ScratchFolder> scratch);

  void record(std::string_view kind, std::string_view value);
  void noteCall(std::string_view name, std::string_view argument);
  bool playScene();
  bool waitOutLoading();

  std::unique_ptr<ScratchFolder> scratch_;
  engine::Path mixFolder_;
  const MixRecorder* mix_ = nullptr;
  engine::Size pixels_;
  engine::Random whims_;
  Player child_;
  Events events_;
  int scenesRun_ = 0;
  std::vector<std::string> hostCalls_;
  std::function<void(const Event&)> onEvent_;
  std::function<void(const engine::Callback&)> aroundTick_;
};

/// Whether `node` is the back button on screen, which neither a player nor the monkey may touch.
bool isBackButton(const engine::Node& node);

}  // namespace drive
