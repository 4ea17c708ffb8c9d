#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>
#include <regex>

#include "drive/headless_game.h"
#include "host/locations.h"
#include "host/process.h"
#include "nibbleton/services/scene_table.h"

namespace host {
namespace {

using testing::HasSubstr;

constexpr std::string_view kOffscreen = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

std::string program() { return "'" + (findResourceRoot() / "bin/nibbleton").string() + "'"; }

TEST(Program, SaysWhyItCannotStart) {
  const drive::ScratchFolder data;
  constexpr int kUsage = 2, kFailure = 1;
  const struct {
    std::string_view environment, options, message;
    int exitCode;
  } cases[]{
      {kOffscreen, "--colour red", "--colour", kUsage},
      {kOffscreen, "--size 0x540", "is not a size", kUsage},
      {kOffscreen, "--size 960x540x2", "is not a size", kUsage},
      {kOffscreen, "--launch '{\"ident\"'", "is not JSON", kUsage},
      {kOffscreen, "--launch '{}'", "the launch record is empty", kFailure},
      {kOffscreen, "--launch '{\"ident\": \"../x\"}'", "is not a plain name", kFailure},
      {kOffscreen, "--scene nowhere", "has no scene \"nowhere\"", kFailure},
      {"-u SDL_VIDEODRIVER -u DISPLAY -u XDG_RUNTIME_DIR SDL_KMSDRM_DEVICE_INDEX=99", "", "no display",
       kFailure},
  };
  for (const auto& [environment, options, message, exitCode] : cases) {
    Process game(fmt::format("{} {} --data {} {}", environment, program(), data.path().string(), options));
    EXPECT_EQ(game.exitCode(), exitCode) << options;
    EXPECT_THAT(game.output(), HasSubstr(std::string(message))) << options;
  }
}

// The build tree is not in reach of the copy, which must find its own resources.
TEST(Program, AnInstalledCopyRunsFromAnywhereEvenWithoutAPlaceToSave) {
  const drive::ScratchFolder folder;
  const std::string prefix = folder.path();
  Process install(fmt::format("cmake --install '{}' --prefix {}", findResourceRoot().string(), prefix));
  ASSERT_EQ(install.exitCode(), 0) << install.output();
  EXPECT_TRUE(exists(folder.path() / "share/applications/nibbleton.desktop"));
  EXPECT_TRUE(exists(folder.path() / "share/icons/hicolor/256x256/apps/nibbleton.png"));

  const std::string start = fmt::format(
      "-C / {} XDG_DATA_HOME=/proc/nowhere {}/bin/nibbleton --scene jellyopen", kOffscreen, prefix);
  {
    Process game(start);
    ASSERT_TRUE(game.prints("status 2")) << game.output();
    EXPECT_THAT(game.output(), HasSubstr(prefix + "/share/nibbleton/res"));
    EXPECT_THAT(game.output(), HasSubstr("cannot be saved in /proc/nowhere/nibbleton"));
  }
  remove_all(folder.path() / "share");
  Process game(start);
  EXPECT_EQ(game.exitCode(), 1);
  EXPECT_THAT(game.output(), HasSubstr("pictures and sounds are in neither"));
}

// The display that Xvfb took, which it prints on a line of its own, after any complaints about those taken.
std::optional<int> displayOf(const std::string& output) {
  static const std::regex kLine("(^|\n)([0-9]+)\n");
  std::smatch match;
  if (!std::regex_search(output, match, kLine)) return std::nullopt;
  return std::stoi(match[2]);
}

// What the scene's scripted player does, as arguments for xdotool in the default window of 1280 x 720.
std::string pointerScript(const std::string& scene) {
  drive::HeadlessGame game({.scene = scene});
  std::string script;
  engine::Seconds last = 0;
  engine::Vec2 at;
  bool pressed = false;
  game.wrapTicks([&](const engine::Callback& tick) {
    tick();
    const drive::Player& child = game.child();
    if (child.finger() == at && child.isPressing() == pressed) return;
    at = child.finger();
    script += fmt::format(" sleep {:.3f} mousemove {:.0f} {:.0f}", game.now() - last, at.x * 4 / 3,
                          (540 - at.y) * 4 / 3);
    if (std::exchange(pressed, child.isPressing()) != child.isPressing())
      script += pressed ? " mousedown 1" : " mouseup 1";
    last = game.now();
  });
  EXPECT_TRUE(game.play());
  return script + " mouseup 1";
}

TEST(Program, IsPlayedInARealWindowWithPointerAndEscape) {
  Process server("Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset");
  std::optional<int> display;
  ASSERT_TRUE(eventually([&] { return bool(display = displayOf(server.output())); }, 30)) << server.output();
  const std::string onDisplay =
      fmt::format("SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DISPLAY=:{} ", *display);
  const auto xdotool = [&](const std::string& arguments) {
    Process tool(onDisplay + "xdotool " + arguments);
    EXPECT_EQ(tool.exitCode(), 0) << tool.output();
  };

  const drive::ScratchFolder data;
  Process game(onDisplay + program() + " --scene jellyopen --data " + data.path().string());
  ASSERT_TRUE(game.prints("status 2")) << game.output();
  xdotool("search --sync --onlyvisible --name Nibbleton windowfocus");

  // On a busy machine the game falls behind the script, and some gestures come too early.
  const std::string script = pointerScript("jellyopen");
  for (int round = 0; round < 8 && !game.prints("scene jellyslide", round == 0 ? 0 : 8); ++round)
    xdotool(script);
  ASSERT_TRUE(game.prints("scene jellyslide")) << game.output();

  xdotool("key Escape");
  ASSERT_TRUE(game.prints("scene select")) << game.output();
  eventually([&] {
    xdotool("key Escape");
    return game.prints("status 10", 1);
  });
  EXPECT_EQ(game.exitCode(), 0) << game.output();
  EXPECT_THAT(game.output(), HasSubstr("status 10"));
}

}  // namespace
}  // namespace host
