/*
 * Plays steps of the game from their start and expects each to reach the right scene without
 * errors, on several screens, with params, after random input and when left by the back key. Each
 * run describes itself in a trace before its own new `HeadlessGame` is made, so that failures tell
 * how to repeat it and no run starts from another's game.
 */
#include "support/step_tests.h"

#include <fmt/core.h>

#include <sstream>

namespace support {
namespace {

using drive::HeadlessGame;
using drive::Setup;
using engine::Seconds;
using testing::IsEmpty;

// In order 16:9, 4:3 and 21:9.
constexpr std::array<engine::Size, 3> kScreens{{{960, 540}, {1024, 768}, {1260, 540}}};
constexpr int kMonkeyRuns = 6;
constexpr Seconds kMonkeyTimePerRun = 5;  // Each run is that much longer than the one before.
// Counts the gaps, so both ends included there are 13 evenly spread moments.
constexpr int kBackKeyMoments = 12;
// Time for the next scene's first beats to show what a bad hand-over does to them.
constexpr Seconds kAfterHandOver = 2;

// Runs take the screens in turn, each with a seed of its own.
Setup setupOf(const std::string& scene, int run) {
  // Run 4 gets the screen at index 1, 1024x768, and seed 5.
  return {.scene = scene, .size = kScreens[run % kScreens.size()], .seed = std::uint64_t(run + 1)};
}

// `commands` goes into printf's format, so callers part commands with a backslash and an n, not
// with a real line break.
std::string commandLine(const Setup& setup, std::string_view commands) {
  const std::string params = setup.params.empty() ? "" : " --params '" + setup.params + "'";
  return fmt::format("replay: printf '{}\\n' | build/bin/drive --scene {}{} --size {}x{} --seed {}", commands,
                     setup.scene, params, setup.size.width, setup.size.height, setup.seed);
}

void expectHandsOver(HeadlessGame& game, const Step& step) {
  ASSERT_EQ(game.refusal(), "");
  // Random input may already have finished the step, and playing on would then play the next scene
  // instead. The result of `play` is left to the wait below, which names the scene that was due.
  if (game.scene() == step.scene) game.play();
  ASSERT_TRUE(game.waitForScene(step.next, 10)) << "no hand-over to " << step.next << lastEvents(game);
  game.wait(kAfterHandOver);
  EXPECT_THAT(game.errors(), IsEmpty());
}

}  // namespace

void expectFinishesOnEveryScreen(const Step& step) {
  const int runs = kScreens.size() + (step.params.empty() ? 0 : 1);
  for (int run = 0; run < runs; ++run) {
    Setup setup = setupOf(step.scene, run);
    // Only the extra fourth run, back on the first screen with seed 4, has the params; the first
    // three show that the step manages without.
    if (run == kScreens.size()) setup.params = step.params;
    SCOPED_TRACE(commandLine(setup, "play"));
    HeadlessGame game(setup);
    expectHandsOver(game, step);
  }
}

void expectFinishesWithItsParams(const Step& step) {
  for (int run = 0; run < int(kScreens.size()); ++run) {
    Setup setup = setupOf(step.scene, run);
    setup.params = step.params;
    SCOPED_TRACE(commandLine(setup, "play"));
    HeadlessGame game(setup);
    expectHandsOver(game, step);
  }
}

void expectFinishesAfterMonkey(const Step& step) {
  for (int run = 0; run < kMonkeyRuns; ++run) {
    const Setup setup = setupOf(step.scene, run);
    // Grows from 5 s in the first run to 30 s in the sixth.
    const Seconds mischief = kMonkeyTimePerRun * (run + 1);
    SCOPED_TRACE(commandLine(setup, fmt::format("monkey {}\\nplay", mischief)));
    HeadlessGame game(setup);
    game.monkey(mischief);
    expectHandsOver(game, step);
  }
}

void expectBackKeyLeavesCleanly(const Step& step) {
  const Setup setup = setupOf(step.scene, 0);
  // A whole run gives the moments: evenly spread, the very last tick, and just after each loop's first start.
  std::vector<Seconds> moments;
  {
    HeadlessGame game(setup);
    ASSERT_TRUE(game.play()) << lastEvents(game);
    // The first "scene" event is the step's own start and the second is what follows it, so a tick
    // earlier the step still runs.
    const Seconds last = game.events().times("scene").at(1) - engine::kTick;
    for (int i = 0; i <= kBackKeyMoments; ++i) moments.push_back(last * i / kBackKeyMoments);
    for (const std::string& loop : game.events().values("loop")) {
      const Seconds moment = game.events().timeOf("loop", loop) + engine::kTick;
      // Loops from `last` on belong to the next scene, and a moment already listed would only
      // repeat a run. The moments hold for the games below because those use the same setup, seed
      // included.
      if (moment < last && std::ranges::count(moments, moment) == 0) moments.push_back(moment);
    }
  }
  for (const Seconds moment : moments) {
    SCOPED_TRACE(fmt::format("back key {:.3f} s into the play of {}", moment, step.scene));
    HeadlessGame game(setup);
    // Half a tick of slack keeps rounding in the summed time from putting the key one tick late.
    game.playUntil([&] { return game.now() > moment - engine::kTick / 2; });
    game.back();
    ASSERT_TRUE(game.waitForScene("select")) << "the chooser was not reached" << lastEvents(game);
    game.up(0);
    game.wait(kAfterHandOver);
    EXPECT_EQ(game.scene(), "select");
    EXPECT_THAT(game.errors(), IsEmpty());
    // Counted from the latest arrival in the chooser: a loop that sounds now without having
    // started since then was left over from the step.
    const drive::Events inChooser = game.events().since(game.events().times("scene", "select").back());
    for (const std::string& loop : game.loopsSounding()) {
      EXPECT_TRUE(inChooser.has("loop", loop)) << "the loop " << loop << " outlives its step";
    }
  }
}

void expectChainPlaysThrough(const std::vector<std::string>& scenes) {
  // The last scene is only reached, not played: three scenes take two steps. `scenes` must not be
  // empty.
  const int steps = int(scenes.size()) - 1;
  for (int run = 0; run < int(kScreens.size()); ++run) {
    const Setup setup = setupOf(scenes.front(), run);
    SCOPED_TRACE(commandLine(setup, fmt::format("play {}", steps)));
    HeadlessGame game(setup);
    EXPECT_TRUE(game.play(steps)) << lastEvents(game);
    std::vector<std::string> visited = game.events().values("scene");
    // Loading scenes come in between, so callers list only the others. What remains must match in
    // order and number.
    std::erase(visited, "loading");
    EXPECT_EQ(visited, scenes);
    game.wait(2 * kAfterHandOver);
    EXPECT_THAT(game.errors(), IsEmpty());
  }
}

std::string lastEvents(const HeadlessGame& game) {
  constexpr size_t kShown = 15;
  const auto& events = game.events().all();
  std::ostringstream text;
  text << "\nthe last events:\n";
  // The smaller count keeps `last` within the span: with 4 events all 4 are shown.
  for (const auto& event : std::span(events).last(std::min(kShown, events.size()))) text << event << '\n';
  return text.str();
}

}  // namespace support
