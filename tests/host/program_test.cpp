/*
 * Starts the nibbleton program as a process of its own and judges it by its output, exit code and
 * window. The first tests need no display: they cover refused options and an installed copy. The
 * others start an X server, and xdotool moves the pointer and presses keys in it. As the game runs
 * in real time beside the test, the tests wait for a line of output before they act on the state
 * it announces.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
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

// Quoted for the shell that Process starts, so a path with spaces stays one word.
std::string program() { return "'" + (findResourceRoot() / "bin/nibbleton").string() + "'"; }

TEST(Program, SaysWhyItCannotStart) {
  const drive::ScratchFolder data;
  // 2 is for options that cannot be read, 1 for those that can but lead to no game.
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
    // The environment comes first because Process hands the line to `env`, which takes its own
    // options, such as -u, before the program.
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
  EXPECT_TRUE(exists(folder.path() / "share/icons/hicolor/256x256/apps/nibbleton.png"));
  // A menu starts the entry's command without the user's PATH.
  EXPECT_THAT(engine::readFile(folder.path() / "share/applications/nibbleton.desktop").value_or(""),
              HasSubstr("\nExec=" + prefix + "/bin/nibbleton\n"));

  // `-C /` makes env start the copy in the root folder, so a relative path cannot lead it to its
  // resources. Nothing can be created below /proc, so saving is bound to fail.
  const std::string start = fmt::format(
      "-C / {} XDG_DATA_HOME=/proc/nowhere {}/bin/nibbleton --scene jellyopen", kOffscreen, prefix);
  {
    Process game(start);
    ASSERT_TRUE(game.prints("status 2")) << game.output();
    EXPECT_THAT(game.output(), HasSubstr(prefix + "/share/nibbleton/game/res"));
    EXPECT_THAT(game.output(), HasSubstr("cannot be saved in /proc/nowhere/nibbleton"));
  }
  // With its own resources gone the copy has to give up, which shows that it did not use those of
  // the build tree. The first game has ended with its block.
  remove_all(folder.path() / "share/nibbleton/game");
  Process game(start);
  EXPECT_EQ(game.exitCode(), 1);
  EXPECT_THAT(game.output(), HasSubstr("pictures and sounds are in neither"));
}

// The display that Xvfb took, which it prints on a line of its own, after any complaints about those taken.
std::optional<int> displayOf(const std::string& output) {
  // The closing line break is required, so a number that is only partly written is not taken for
  // the display.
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
    // The tick runs first, so the finger is read as this tick left it.
    tick();
    const drive::Player& child = game.child();
    // A tick without a change writes nothing, and its time goes into the next sleep because `last`
    // stays.
    if (child.finger() == at && child.isPressing() == pressed) return;
    at = child.finger();
    // Scales 960 x 540 to the window and turns y over, as X counts from the top: (480, 405)
    // becomes 640 180. The move comes before the button, so a press lands in the right place.
    script += fmt::format(" sleep {:.3f} mousemove {:.0f} {:.0f}", game.now() - last, at.x * 4 / 3,
                          (540 - at.y) * 4 / 3);
    // exchange() gives the earlier state and stores the new one, so a button event is written just
    // when the two differ.
    if (std::exchange(pressed, child.isPressing()) != child.isPressing())
      script += pressed ? " mousedown 1" : " mouseup 1";
    last = game.now();
  });
  EXPECT_TRUE(game.play());
  // The script may be played several times, so it must not end with the button held.
  return script + " mouseup 1";
}

// An X server of the test's own, without a window manager, as in a bare session or a kiosk.
class XServer {
 public:
  explicit XServer(std::string_view screen)
      : server_(fmt::format("Xvfb -displayfd 1 -screen 0 {}x24 -nolisten tcp -noreset", screen)) {
    // `-displayfd 1` lets Xvfb choose a free display and print its number to its output, where it
    // is waited for.
    std::optional<int> display;
    EXPECT_TRUE(eventually([&] { return bool(display = displayOf(server_.output())); }, 30))
        << server_.output();
    // Ends with a space, so that a command can follow directly.
    on_ = fmt::format("SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DISPLAY=:{} ", display.value_or(-1));
  }

  /// The start of a command that runs on this display.
  const std::string& on() const { return on_; }
  std::string xdotool(const std::string& arguments) const {
    Process tool(on_ + "xdotool " + arguments);
    EXPECT_EQ(tool.exitCode(), 0) << tool.output();
    return tool.output();
  }
  /// Such as "960x540": what the X server gives the window, whatever SDL believes.
  std::string geometry(const std::string& window) const {
    static const std::regex kLine("Geometry: ([0-9]+x[0-9]+)");
    const std::string text = xdotool("getwindowgeometry " + window);
    std::smatch match;
    // Without a match the whole output is returned, so that a failed comparison shows what xdotool
    // said.
    return std::regex_search(text, match, kLine) ? match[1].str() : text;
  }

 private:
  Process server_;
  std::string on_;
};

TEST(Program, IsPlayedInARealWindowWithPointerAndEscape) {
  // Declared before the game, so the game is ended before its display goes away.
  const XServer x("1280x720");
  const std::string& onDisplay = x.on();
  const auto xdotool = [&](const std::string& arguments) { x.xdotool(arguments); };

  const drive::ScratchFolder data;
  Process game(onDisplay + program() + " --scene jellyopen --data " + data.path().string());
  ASSERT_TRUE(game.prints("status 2")) << game.output();
  // There is no window manager to give the window the focus, and without it the keys would not
  // arrive.
  xdotool("search --sync --onlyvisible --name Nibbleton windowfocus");

  // On a busy machine the game falls behind the script, and some gestures come too early.
  const std::string script = pointerScript("jellyopen");
  // The first round plays at once. Each later one first gives the game 8 seconds to reach the next
  // scene, and plays the script again if it has not.
  for (int round = 0; round < 8 && !game.prints("scene jellyslide", round == 0 ? 0 : 8); ++round)
    xdotool(script);
  ASSERT_TRUE(game.prints("scene jellyslide")) << game.output();

  xdotool("key Escape");
  ASSERT_TRUE(game.prints("scene select")) << game.output();
  // Sends Escape again for each second that passes without "status 10".
  eventually([&] {
    xdotool("key Escape");
    return game.prints("status 10", 1);
  });
  EXPECT_EQ(game.exitCode(), 0) << game.output();
  EXPECT_THAT(game.output(), HasSubstr("status 10"));
  EXPECT_THAT(game.output(), testing::Not(HasSubstr("nothing entered")));
}

TEST(Program, FillsTheScreenWithoutAWindowManagerAndEndsAtOnceOnSigterm) {
  const XServer x("1600x900");
  const drive::ScratchFolder data;
  Process game(x.on() + program() + " --size 960x540 --scene jellyopen --data " + data.path().string());
  ASSERT_TRUE(game.prints("status 2")) << game.output();
  std::string window = x.xdotool("search --sync --onlyvisible --name Nibbleton");
  // xdotool prints one window to a line, and the first is kept.
  window.erase(window.find('\n'));
  x.xdotool("windowfocus --sync " + window);
  EXPECT_EQ(x.geometry(window), "960x540");
  // F11 fills the screen, goes back, and fills it again, so the program is asked to end while it
  // fills the screen.
  for (const std::string shape : {"1600x900", "960x540", "1600x900"}) {
    x.xdotool("key F11");
    EXPECT_TRUE(eventually([&] { return x.geometry(window) == shape; }, 10)) << x.geometry(window);
  }

  const auto asked = std::chrono::steady_clock::now();
  game.signal(SIGTERM);
  // exitCode() gives -1 for a process that a signal killed, so 0 means that the program caught
  // SIGTERM and left by itself.
  EXPECT_EQ(game.exitCode(5), 0) << game.output();
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
}

}  // namespace
}  // namespace host
