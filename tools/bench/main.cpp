#include <CLI/CLI.hpp>
#include <iostream>

#include "bench/bench.h"

int main(int argc, char** argv) try {
  std::string firstScene;
  int laps = 1;
  int count = 0;

  CLI::App options("Plays every scene at 1920 x 1080 with real drawing and prints what each costs.", "bench");
  options.add_option("--scene", firstScene, "Where the lap starts")->type_name("NAME");
  options.add_option("--laps", laps, "How often to go round")->check(CLI::Range(1, 100));
  auto* sprites = options.add_subcommand("sprites", "Moves N rotating sprites over a full-screen picture");
  sprites->add_option("N", count, "How many")->required()->check(CLI::Range(0, 1'000'000));
  CLI11_PARSE(options, argc, argv);

  if (!*sprites) return bench::scenes(firstScene, laps) ? EXIT_SUCCESS : EXIT_FAILURE;
  bench::sprites(count);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "bench: " << error.what() << '\n';
  return EXIT_FAILURE;
}
