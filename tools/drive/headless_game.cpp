/*
 * Runs the game without a display, letting time pass only through ticks. Direct input and waiting
 * come down to `tick`, where a caller's wrapper is applied and pictures in progress are waited
 * for. Journal entries pass through `record` into the list of events and on to the listener. The
 * count of scenes kept there tells the playing methods that a scene has ended.
 */
#include "drive/headless_game.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "drive/mix_recorder.h"
#include "drive/monkey.h"
#include "drive/players.h"
#include "drive/test_course.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/renderer.h"
#include "framework/app.h"
#include "host/launch.h"
#include "host/locations.h"

namespace drive {
namespace {

using engine::Seconds;
using engine::Vec2;

constexpr std::string_view kLoadingScene = "loading";
constexpr std::string_view kShellScene = "gameplay";

// Null when the scene has no scripted player, which the callers test for.
Player::Script scriptFor(std::string_view scene) {
  const auto players = scenePlayers();
  const auto found = std::ranges::find(players, scene, &ScenePlayer::scene);
  return found == players.end() ? nullptr : found->script;
}

std::vector<zq::Package> packagesOf(const Setup& setup) {
  std::vector<zq::Package> packages = setup.packages;
  packages.push_back(testCourse(setup.launch));
  return packages;
}

}  // namespace

// The base class needs the data folder's path, but members are built after the base. The scratch
// folder is therefore made here and handed to the private constructor, which reads its path before
// moving it into the member.
HeadlessGame::HeadlessGame(const Setup& setup)
    : HeadlessGame(setup, setup.data.empty() ? std::make_unique<ScratchFolder>() : nullptr) {}

HeadlessGame::HeadlessGame(const Setup& setup, std::unique_ptr<ScratchFolder> scratch)
    : LocalHost({.resourceRoot = host::findResourceRoot(),
                 .dataFolder = scratch ? scratch->path() : std::filesystem::absolute(setup.data),
                 .pixels = setup.size,
                 .seed = setup.seed,
                 .platform = setup.platform,
                 .packages = packagesOf(setup)}),
      scratch_(std::move(scratch)),
      mixFolder_(setup.mix),
      pixels_(setup.size),
      whims_(~setup.seed),
      child_(*this),
      onEvent_(setup.onEvent) {
  engine::log::setLevel(engine::log::Level::warning);
  // The listener and the sound device are set before `launch`, so that nothing the launch brings
  // about is lost to them.
  engine().journal().listen([this](std::string_view kind, std::string_view value) { record(kind, value); });
  if (!mixFolder_.empty()) {
    auto recorder = std::make_unique<MixRecorder>([this] { return now(); });
    // The audio takes over the recorder in the next line; this plain pointer only looks at it, and
    // `saveMix` tests it for null.
    mix_ = recorder.get();
    engine().audio().setDevice(std::move(recorder));
  }
  launch(host::Launch{.scene = setup.scene, .params = setup.params, .record = setup.launch}.toRecord());
}

// The clean-up at the end is no part of the run.
HeadlessGame::~HeadlessGame() {
  engine().journal().listen({});
  // Must happen here and not in the base's destructor, since by then the overrides and the members
  // they write to are gone. The listener is dropped first, so the shutdown adds no events.
  shutDown();
}

bool HeadlessGame::saveMix() const { return mix_ && mix_->write(mixFolder_); }

void HeadlessGame::tick() {
  if (aroundTick_) {
    // Names the base's method outright; a plain `tick()` would come back here and never end.
    aroundTick_([this] { LocalHost::tick(); });
  } else {
    LocalHost::tick();
  }
  // A tick waits for the pictures it took, so that "saved" or "error" comes in that tick every time.
  engine().renderer().finishWriting();
}

void HeadlessGame::wait(Seconds seconds) {
  // Rounds to whole ticks, so less than half a tick lets no time pass.
  for (long left = std::lround(seconds / engine::kTick); left > 0; --left) tick();
}

bool HeadlessGame::waitUntil(const std::function<bool()>& condition, Seconds timeout) {
  // The condition is tested before the clock, so one that already holds takes no tick and succeeds
  // even with a timeout of zero.
  for (const Seconds end = now() + timeout; !condition(); tick()) {
    if (now() >= end) return false;
  }
  return true;
}

bool HeadlessGame::waitForScene(std::string_view name, Seconds timeout) {
  return waitUntil([&] { return scene() == name && !app().director().isChanging(); }, timeout);
}

void HeadlessGame::down(int finger, Vec2 point) {
  engine().touches().down(finger, point);
  tick();
}

void HeadlessGame::move(int finger, Vec2 point) {
  engine().touches().move(finger, point);
  tick();
}

void HeadlessGame::up(int finger) {
  engine().touches().up(finger);
  tick();
}

void HeadlessGame::tap(Vec2 point) {
  down(0, point);
  up(0);
}

void HeadlessGame::drag(Vec2 from, Vec2 to, Seconds seconds) {
  down(0, from);
  // At least one move, so that a drag of zero seconds still reaches its end. Four ticks put the
  // finger at a quarter, half, three quarters and the end, besides one tick each for coming down
  // and lifting.
  const long ticks = std::max(1L, std::lround(seconds / engine::kTick));
  for (long i = 1; i <= ticks; ++i) move(0, lerp(from, to, double(i) / double(ticks)));
  up(0);
}

void HeadlessGame::back() {
  pressBack();
  tick();
}

void HeadlessGame::monkey(Seconds seconds) { drive::monkey(*this, seconds); }

bool HeadlessGame::play(int scenes) {
  for (; scenes > 0; --scenes) {
    if (!waitOutLoading() || !playScene()) return false;
  }
  // Waits once more after the last scene, so that the caller does not come back to a loading
  // scene.
  return waitOutLoading();
}

bool HeadlessGame::playUntil(const std::function<bool()>& condition, Seconds timeout) {
  const Player::Script script = scriptFor(scene());
  if (!script) return false;
  const int scenes = scenesRun_;
  const Seconds end = now() + timeout;
  bool met = condition();
  // The scene count is compared first, so that `condition` is not asked about a scene that has
  // replaced the one being played. When the scene or the time runs out, `met` is still false.
  if (!met) child_.run(script, [&] { return scenesRun_ != scenes || (met = condition()) || now() >= end; });
  return met;
}

bool HeadlessGame::playScene() {
  const std::string name = scene();
  const int scenes = scenesRun_;
  const Seconds start = now();
  // This condition never holds, so the result says nothing; success is judged below by whether
  // another scene has started. Fingers that the script left down are lifted before that.
  playUntil([] { return false; });
  engine().touches().upAll();
  if (scenesRun_ != scenes) return true;
  engine().journal().error(
      scriptFor(name) ? fmt::format("the player of {} had not finished after {:.0f} s", name, now() - start)
                      : fmt::format("{} has no scripted player", name));
  return false;
}

bool HeadlessGame::waitOutLoading() {
  if (waitUntil([this] { return scene() != kLoadingScene; })) return true;
  engine().journal().error("the loading scene does not end");
  return false;
}

std::string HeadlessGame::scene() const {
  const zq::Scene* running = app().director().getRunningScene();
  return running ? running->tag() : "";
}

engine::Node& HeadlessGame::sceneRoot() const {
  engine::Node* running = app().director().getRunningScene();
  // The stage stands in while no scene is running, so there is always a node to return.
  return running ? *running : engine().stage();
}

std::vector<std::string> HeadlessGame::loopsSounding() const { return engine().audio().loopsSounding(); }

engine::Image HeadlessGame::screenshot() {
  return engine().renderer().captureScreen({int(pixels_.width), int(pixels_.height)});
}

void HeadlessGame::record(std::string_view kind, std::string_view value) {
  if (kind == "scene") {
    // The run starts with the first package scene, which the shell's own scene enters in no time.
    if (scenesRun_ == 0 && value == kShellScene) return;
    // Loading scenes count as well. Comparing counts rather than names also notices a scene that
    // is followed by itself.
    ++scenesRun_;
  }
  events_.add({.time = now(), .kind = std::string(kind), .value = std::string(value)});
  // The listener gets a reference into the list, which it must not keep, as later events may move
  // the storage.
  if (onEvent_) onEvent_(events_.all().back());
}

void HeadlessGame::noteCall(std::string_view name, std::string_view argument) {
  hostCalls_.push_back(fmt::format("{} {}", name, argument));
}

bool isBackButton(const engine::Node& node) { return node.name() == "btnBack"; }

}  // namespace drive
