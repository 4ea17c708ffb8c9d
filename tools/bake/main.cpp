/*
 * Picks a command by its name and its number of arguments and runs it. Each command reads the
 * assets folder anew, relative to the current folder, and returns the exit code: 0 for success, 1
 * for a failure, while 2 is kept for a call that matches no command. Results go to standard output
 * and errors to standard error. What a command throws is caught in one place, around the whole of
 * main.
 */
#include <fmt/format.h>

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <thread>

#include "bake/lines.h"
#include "bake/names.h"
#include "bake/oven.h"
#include "bake/sheet/preview.h"
#include "bake/sheet/sheets.h"
#include "bake/sound/sound_bakers.h"

namespace {

constexpr auto kUsage = R"(Run from the top of the project:
  bake all TREE                        bakes assets/ into the folder TREE
  bake preview SHEET OUT.png [TEXT]    lays out a sheet's pictures (those whose path holds TEXT)
  bake where RESOURCE                  names the source file and line that make a baked file: its path in the tree
                                       or the end of it, with or without its ending, a sound's id or a rig's name
  bake names FOLDER                    writes FOLDER/names/<owner>.h, the names in each owner's rigs and pictures
  bake alike TREE [voices]             lists the baked effects (or the characters' voices) of different names
                                       that sound most alike, and fails if any two are more than 0.95 alike
)";

// A value below 1, or one that is no number, falls back to the machine's own count; 2.7 gives 2.
// hardware_concurrency may return 0, which the oven raises to 1.
unsigned threadCount() {
  const char* level = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL");
  const double wanted = bake::parseNumber(level ? level : "").value_or(0);
  return wanted >= 1 ? static_cast<unsigned>(wanted) : std::thread::hardware_concurrency();
}

int bakeTree(const std::string& tree) {
  const auto assets = bake::Assets::read("assets");
  // The bakers keep a reference to `assets`, so it must stay alive until bakeAll returns.
  const bake::Report report = bake::bakeAll(
      assets, bake::allBakers(assets),
      {.tree = tree, .cache = bake::defaultCache(), .threads = threadCount(), .progress = &std::cout});
  for (const std::string& error : report.errors) std::cerr << error << '\n';
  fmt::print("bake: {} made, {} from the cache, {} unchanged, {} removed, {} errors\n", report.made,
             report.fromCache, report.unchanged, report.removed, report.errors.size());
  // A faulty source fails the run but does not stop the others from being baked.
  return report.errors.empty() ? 0 : 1;
}

int preview(const std::string& sheet, const std::string& file, const std::string& text) {
  const auto assets = bake::Assets::read("assets");
  // Sources are looked up by their path below assets/: "assets/jelly/lid.svg" becomes
  // "jelly/lid.svg".
  const bake::Source* source = assets.find(std::filesystem::relative(sheet, "assets").string());
  if (!source || !sheet.ends_with(".svg")) throw std::runtime_error(sheet + " is no sheet under assets/");
  std::vector<bake::Picture> pictures = bake::Sheets(assets).pictures(*source);
  std::erase_if(pictures, [&](const auto& picture) { return picture.path.find(text) == std::string::npos; });
  if (pictures.empty()) throw std::runtime_error("there are no pictures to show");
  for (const std::string& path : bake::savePreview(pictures, file))
    fmt::print("cut off by its box: {}\n", path);
  return 0;
}

int showMaker(const std::string& resource) {
  const auto assets = bake::Assets::read("assets");
  bake::Report report;
  const std::vector<bake::Job> jobs = bake::jobsMaking(assets, bake::allBakers(assets), resource, report);
  for (const bake::Job& job : jobs) fmt::print("{} {}\n", job.where.text(), job.output);
  // Planning faults are shown only when nothing was found: one in another source does not spoil an
  // answer, but it may explain a missing one.
  if (jobs.empty()) {
    for (const std::string& error : report.errors) std::cerr << error << '\n';
    std::cerr << "bake: no source makes " << resource << '\n';
  }
  return jobs.empty() ? 1 : 0;
}

int writeNames(const std::filesystem::path& folder) {
  // The headers own their text, so the assets may be a temporary that is gone before the loop's
  // body runs.
  for (const auto& [owner, header] : bake::nameHeaders(bake::Assets::read("assets"))) {
    const auto file = folder / "names" / (owner + ".h");
    // Unchanged text keeps its time, so that nothing compiles again.
    if (!std::filesystem::exists(file) || bake::readFile(file) != header) bake::writeFile(file, header);
  }
  return 0;
}

int compareEffects(const std::string& tree, bool voicesOnly) {
  constexpr double kMostAlike = 0.95;
  constexpr std::size_t kShown = 12;
  const auto assets = bake::Assets::read("assets");
  // The process id keeps two runs at the same time out of each other's folder.
  const auto scratch = std::filesystem::temp_directory_path() / fmt::format("bake-alike-{}", getpid());
  std::filesystem::create_directories(scratch);
  const auto pairs =
      bake::mostAlikeEffects(assets, tree, bake::Workbench(scratch), threadCount(), voicesOnly);
  std::filesystem::remove_all(scratch);
  std::size_t over = 0;
  for (const bake::Alike& pair : pairs) {
    if (pair.likeness > kMostAlike) ++over;
    // The first 12 pairs are shown whatever their likeness, and beyond them just those over the
    // limit: at index 20, 0.96 is printed and 0.95 is not.
    if (&pair - pairs.data() < static_cast<std::ptrdiff_t>(kShown) || pair.likeness > kMostAlike)
      fmt::print("{:.3f} {} {}\n", pair.likeness, pair.first, pair.second);
  }
  fmt::print("alike: {} pairs compared, {} more than {} alike\n", pairs.size(), over, kMostAlike);
  return over == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> words(argv + 1, argv + argc);
  // The number of words is tested along with the name, so a missing or extra argument ends at the
  // usage text below.
  if (words.size() == 2 && words[0] == "all") return bakeTree(words[1]);
  if (words.size() == 2 && words[0] == "where") return showMaker(words[1]);
  if (words.size() == 2 && words[0] == "names") return writeNames(words[1]);
  if ((words.size() == 2 || (words.size() == 3 && words[2] == "voices")) && words[0] == "alike") {
    return compareEffects(words[1], words.size() == 3);
  }
  if ((words.size() == 3 || words.size() == 4) && words[0] == "preview") {
    return preview(words[1], words[2], words.size() == 4 ? words[3] : "");
  }
  std::cerr << kUsage;
  return 2;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
