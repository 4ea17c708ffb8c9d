/*
 * Reads the command line, pins the processors if asked, then runs either the sprite test or the
 * laps through the scenes. Exceptions end as a message and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench.h"

int main(int argc, char** argv) try {
  std::string firstScene;
  int laps = 1;
  int count = 0;
  int cores = 0;
  std::vector<std::string> only;

  CLI::App options("Plays every scene at 1920 x 1080 with real drawing and prints what each costs.", "bench");
  options.add_option("--scene", firstScene, "Where the lap starts")->type_name("NAME");
  options.add_option("--laps", laps, "How often to go round")->check(CLI::Range(1, 100));
  options
      .add_option("--cores", cores,
                  "Runs the game and the software rasteriser on this many pinned processors")
      ->check(CLI::Range(1, 1024));
  options.add_option("--only", only, "Measures just these scenes, each entered as the lap enters it")
      ->type_name("NAME...");
  auto* sprites = options.add_subcommand("sprites", "Moves N rotating sprites over a full-screen picture");
  sprites->add_option("N", count, "How many")->required()->check(CLI::Range(0, 1'000'000));
  // This macro returns from `main` itself after a bad option or a request for help.
  CLI11_PARSE(options, argc, argv);

  // Has to come before either benchmark, since only threads started later inherit the pinning. 0
  // means that the option was not given.
  if (cores > 0 && !bench::pinToCores(cores)) throw std::runtime_error("there are not so many processors");
  // The subcommand tests true once it was named; the scene options then have no effect.
  if (!*sprites) return bench::scenes(firstScene, laps, only) ? EXIT_SUCCESS : EXIT_FAILURE;
  bench::sprites(count);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "bench: " << error.what() << '\n';
  return EXIT_FAILURE;
}
