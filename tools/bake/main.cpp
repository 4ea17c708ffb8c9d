#include <fmt/format.h>

#include <iostream>
#include <thread>

#include "bake/lines.h"
#include "bake/oven.h"

namespace {

constexpr auto kUsage = R"(Run from the top of the project:
  bake all TREE    bakes assets/ into the folder TREE
)";

unsigned threadCount() {
  const char* level = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL");
  const double wanted = bake::parseNumber(level ? level : "").value_or(0);
  return wanted >= 1 ? static_cast<unsigned>(wanted) : std::thread::hardware_concurrency();
}

int bakeTree(const std::string& tree) {
  const auto assets = bake::Assets::read("assets");
  const bake::Report report = bake::bakeAll(
      assets, bake::allBakers(assets),
      {.tree = tree, .cache = bake::defaultCache(), .threads = threadCount(), .progress = &std::cout});
  for (const std::string& error : report.errors) std::cerr << error << '\n';
  fmt::print("bake: {} made, {} from the cache, {} unchanged, {} removed, {} errors\n", report.made,
             report.fromCache, report.unchanged, report.removed, report.errors.size());
  return report.errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.size() == 2 && words[0] == "all") return bakeTree(words[1]);
  std::cerr << kUsage;
  return 2;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
