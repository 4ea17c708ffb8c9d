#include <fmt/core.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include "bench/bench.h"
#include "bench/frame_meter.h"
#include "bench/samples.h"
#include "drive/headless_game.h"

namespace bench {
namespace {

double residentMegabytes() {
  double pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// One visit to a scene. Its entry is the frame that builds it and first draws it. Memory is the most that
// was resident after any of its frames, which a reading at its end would miss.
struct Visit {
  std::string scene;
  double entryMs = 0;
  Samples own;
  Samples ownCpu;
  Samples whole;
  int drawCalls = 0;
  int switches = 0;
  double peakMb = residentMegabytes();
  double scale = 1;  ///< That its last frame was drawn at: where the scene settled.

  static void printHeading() {
    fmt::print("{:<22}{:>9}{:>9}{:>9}{:>9}{:>11}{:>11}{:>7}{:>9}{:>8}{:>7}\n", "scene", "entry_ms", "own_p50",
               "own_p99", "cpu_p99", "frame_p50", "frame_p99", "calls", "switches", "peak_mb", "scale");
  }

  void add(const FrameCost& cost) {
    own.add(cost.ownMs);
    ownCpu.add(cost.ownCpuMs);
    whole.add(cost.wholeMs);
    drawCalls = std::max(drawCalls, cost.drawCalls);
    switches = std::max(switches, cost.switches);
    peakMb = std::max(peakMb, residentMegabytes());
    scale = cost.scale;
  }

  void print() const {
    fmt::print("{:<22}{:>9.1f}{:>9.3f}{:>9.3f}{:>9.3f}{:>11.2f}{:>11.2f}{:>7}{:>9}{:>8.1f}{:>7.2f}\n", scene,
               entryMs, own.median(), own.percentile(99), ownCpu.percentile(99), whole.median(),
               whole.percentile(99), drawCalls, switches, peakMb, scale);
    std::fflush(stdout);
  }
};

// The chains form a ring, so a lap is over when a step comes round again.
bool playLap(drive::HeadlessGame& game, const std::function<bool()>& done) {
  std::set<std::string> played;
  while (!done() && (game.scene() == "happyending" || played.insert(game.scene()).second)) {
    if (!game.play()) return false;
  }
  return true;
}

}  // namespace

bool scenes(const std::string& firstScene, int laps, const std::vector<std::string>& only) {
  const Stopwatch sinceStart;
  FrameMeter meter;
  const Stopwatch sinceLaunch;
  drive::HeadlessGame game({.scene = firstScene, .size = kDisplay});
  const double launchMs = sinceLaunch.milliseconds();
  if (!game.refusal().empty()) throw std::runtime_error("nothing was entered: " + game.refusal());
  meter.attach(game.engine());

  std::set<std::string> waiting(only.begin(), only.end());
  const auto wanted = [&](const std::string& scene) { return only.empty() || waiting.contains(scene); };
  std::optional<Visit> visit;
  const auto enter = [&](double entryMs) {
    visit = Visit{.scene = game.scene(), .entryMs = entryMs};
    if (!only.empty()) waiting.erase(game.scene());
  };
  // A scene that the lap ended on as it came round again had no frame of its own.
  const auto leave = [&] {
    if (visit && !visit->whole.empty()) visit->print();
    visit.reset();
  };
  const double firstMs = meter.measure([] {}).wholeMs;
  fmt::print("first_picture_ms={:.0f}\n", sinceStart.milliseconds());
  Visit::printHeading();
  if (wanted(game.scene())) enter(launchMs + firstMs);

  game.wrapTicks([&](const engine::Callback& tick) {
    const int scenesBefore = game.scenesRun();
    if (!visit) {
      // Unmeasured scenes are played without drawing; a wanted one is drawn from the tick that enters it.
      const Stopwatch watch;
      tick();
      if (game.scenesRun() != scenesBefore && wanted(game.scene())) {
        const double tickMs = watch.milliseconds();
        enter(tickMs + meter.measure([] {}).wholeMs);
      }
      return;
    }
    const FrameCost cost = meter.measure(tick);
    if (game.scenesRun() == scenesBefore) return visit->add(cost);
    leave();
    if (wanted(game.scene())) enter(cost.wholeMs);
  });

  const auto done = [&] { return !only.empty() && waiting.empty() && !visit; };
  for (int lap = 1; lap <= laps && !done(); ++lap) {
    if (!playLap(game, done)) break;
    if (only.empty()) fmt::print("lap={} rss_mb={:.1f}\n", lap, residentMegabytes());
  }
  leave();
  for (const std::string& scene : waiting) fmt::print("{}: not reached\n", scene);
  return game.errors().empty() && waiting.empty();
}

bool pinToCores(int count) {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < count) return false;
  cpu_set_t chosen;
  CPU_ZERO(&chosen);
  for (int cpu = CPU_SETSIZE - 1, left = count; cpu >= 0 && left > 0; --cpu) {
    if (CPU_ISSET(cpu, &allowed)) {
      CPU_SET(cpu, &chosen);
      --left;
    }
  }
  // Before any thread is started, so that every one of them inherits it.
  if (sched_setaffinity(0, sizeof chosen, &chosen) != 0) return false;
  setenv("LP_NUM_THREADS", std::to_string(count).c_str(), 0);
  return true;
}

}  // namespace bench
