/*
 * Reads the command line, finds the folders, opens the window and plays. A command line that
 * cannot be used ends with status 2 before any folder is looked up or window opened; later
 * exceptions reach the handler of `main` itself and end with `EXIT_FAILURE`. The window is
 * declared before the host, which keeps a reference to it, and so is destroyed after it.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>

#include "host/desktop_host.h"
#include "host/launch.h"
#include "host/locations.h"
#include "host/version.h"

namespace {

// What shells use for a command line that cannot be understood.
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) try {
  host::Launch launch;
  std::string size = "1280x720";
  std::string data;
  bool fullScreen = false;

  CLI::App options("Nibbleton: make ten foods and throw each a party.", "nibbleton");
  options.footer("Play with the mouse or with fingers. Esc goes back, F11 switches full screen.");
  options.set_version_flag("--version", std::string("Nibbleton ") + host::kVersion);
  auto* scene = options.add_option("--scene", launch.scene, "Start at this scene")->type_name("NAME");
  // A whole record would replace the scene, so giving both options is a usage error instead of one
  // being silently dropped.
  options.add_option("--launch", launch.record, "A host app's whole launch record")
      ->type_name("JSON")
      ->excludes(scene);
  options.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
  options.add_flag("--fullscreen", fullScreen, "Fill the screen");
  options.add_option("--data", data, "Where pictures are saved (default: ~/.local/share/nibbleton)")
      ->type_name("DIR");
  nlohmann::json record;
  engine::Size windowSize;
  try {
    options.parse(argc, argv);
    // This and the size are read inside the `try`, so that their `std::invalid_argument` counts as
    // a usage error too.
    record = launch.toRecord();
    windowSize = host::parseSize(size);
  } catch (const CLI::ParseError& error) {
    // CLI11 also throws for --help and --version. `exit` prints their text and returns 0, while
    // its various codes for real errors all become 2.
    return options.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : kUsageError;
  } catch (const std::invalid_argument& error) {
    std::cerr << "nibbleton: " << error.what() << "\nRun with --help for more information.\n";
    return kUsageError;
  }

  // A write beyond the user's file size limit then fails like one to a full disk, which the game survives.
  std::signal(SIGXFSZ, SIG_IGN);

  const engine::Path resourceRoot = host::findResourceRoot();
  // A relative folder is fixed against the working folder at the start.
  const engine::Path dataFolder = data.empty() ? host::defaultDataFolder() : std::filesystem::absolute(data);
  host::checkDataFolder(dataFolder);

  host::Window window(windowSize, fullScreen);
  window.setIcon((resourceRoot / "res/img/x2/host/icon.png").c_str());
  host::DesktopHost desktop(window, {.resourceRoot = resourceRoot,
                                     .dataFolder = dataFolder,
                                     .pixels = window.pixels(),
                                     .seed = std::random_device()()});
  desktop.launch(record);
  // The window is still hidden here, so a launch that enters nothing ends with a message and shows
  // no empty window.
  if (!desktop.refusal().empty()) throw std::runtime_error("nothing was entered: " + desktop.refusal());
  desktop.run();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "nibbleton: " << error.what() << '\n';
  return EXIT_FAILURE;
}
