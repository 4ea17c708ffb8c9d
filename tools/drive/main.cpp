/*
 * Turns the command line into a setup, then runs commands from standard input and writes to
 * standard output. A std::exception on the way ends as an error event on that same output, with a
 * failing exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/commands.h"
#include "host/launch.h"

int main(int argc, char** argv) try {
  drive::Setup setup;
  std::string size = "960x540";
  std::string data;

  CLI::App options("Runs the real game without a display.", "drive");
  options.footer(drive::kCommandHelp);
  auto* scene = options.add_option("--scene", setup.scene, "The first scene")->type_name("NAME");
  auto* params = options.add_option("--params", setup.params, "Its parameters")->type_name("JSON");
  options.add_option("--launch", setup.launch, "The whole launch record")
      ->type_name("JSON")
      ->excludes(scene, params);
  // The default must already be in `size` here, since capture_default_str copies it into the help
  // text.
  options.add_option("--size", size, "The display in pixels")->type_name("WxH")->capture_default_str();
  options.add_option("--seed", setup.seed, "The seed of all randomness")
      ->type_name("N")
      ->capture_default_str();
  options.add_option("--data", data, "The writable folder (default: a fresh one)")->type_name("DIR");
  std::string mix;
  options.add_option("--mix", mix, "Writes the sound's stems and their sum as WAV into this folder")
      ->type_name("DIR");
  CLI11_PARSE(options, argc, argv);

  // Parsed only now, because CLI11_PARSE returns from main by itself after a help request or a bad
  // option.
  setup.size = host::parseSize(size);
  setup.data = data;
  setup.mix = mix;
  return drive::runCommands(setup, std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  // This handler belongs to the whole of main, so `setup` and the options are already gone here.
  std::cout << drive::Event{.kind = "error", .value = error.what()} << '\n';
  return EXIT_FAILURE;
}
