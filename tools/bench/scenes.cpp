#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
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

  static void printHeading() {
    fmt::print("{:<22}{:>9}{:>9}{:>9}{:>9}{:>11}{:>11}{:>7}{:>9}{:>8}\n", "scene", "entry_ms", "own_p50",
               "own_p99", "cpu_p99", "frame_p50", "frame_p99", "calls", "switches", "peak_mb");
  }

  void add(const FrameCost& cost) {
    own.add(cost.ownMs);
    ownCpu.add(cost.ownCpuMs);
    whole.add(cost.wholeMs);
    drawCalls = std::max(drawCalls, cost.drawCalls);
    switches = std::max(switches, cost.switches);
    peakMb = std::max(peakMb, residentMegabytes());
  }

  void print() const {
    fmt::print("{:<22}{:>9.1f}{:>9.3f}{:>9.3f}{:>9.3f}{:>11.2f}{:>11.2f}{:>7}{:>9}{:>8.1f}\n", scene, entryMs,
               own.median(), own.percentile(99), ownCpu.percentile(99), whole.median(), whole.percentile(99),
               drawCalls, switches, peakMb);
    std::fflush(stdout);
  }
};

// The chains form a ring, so a lap is over when a step comes round again.
bool playLap(drive::HeadlessGame& game) {
  std::set<std::string> played;
  while (game.scene() == "happyending" || played.insert(game.scene()).second) {
    if (!game.play()) return false;
  }
  return true;
}

}  // namespace

bool scenes(const std::string& firstScene, int laps) {
  const Stopwatch sinceStart;
  FrameMeter meter;
  const Stopwatch sinceLaunch;
  drive::HeadlessGame game({.scene = firstScene, .size = kDisplay});
  const double launchMs = sinceLaunch.milliseconds();
  if (!game.refusal().empty()) throw std::runtime_error("nothing was entered: " + game.refusal());
  meter.attach(game.engine());

  Visit visit{.scene = game.scene(), .entryMs = launchMs + meter.measure([] {}).wholeMs};
  fmt::print("first_picture_ms={:.0f}\n", sinceStart.milliseconds());
  Visit::printHeading();
  game.wrapTicks([&](const engine::Callback& tick) {
    const int scenesBefore = game.scenesRun();
    const FrameCost cost = meter.measure(tick);
    if (game.scenesRun() == scenesBefore) return visit.add(cost);
    visit.print();
    visit = {.scene = game.scene(), .entryMs = cost.wholeMs};
  });

  for (int lap = 1; lap <= laps; ++lap) {
    if (!playLap(game)) {
      visit.print();
      break;
    }
    fmt::print("lap={} rss_mb={:.1f}\n", lap, residentMegabytes());
  }
  return game.errors().empty();
}

}  // namespace bench
