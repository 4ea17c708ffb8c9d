/*
 * Tests baking from start to finish with a toy baker whose jobs run a shell-like command and write
 * what it prints. Each test bakes into a tree and a cache below one temporary folder, then checks
 * the report's counts or errors and the files left on disk. Repeated bakes within a test share
 * that cache, so their order matters: the counts of one depend on those before it.
 */
#include "bake/oven.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>

#include "bake/lines.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Each line of a source names an output and the command that prints it.
std::vector<Job> planCommands(const Source& source) {
  // `b echo 2` becomes a job with output `b` that runs `echo` with the argument `2`. "a program"
  // is what the error says was expected when the word is missing.
  std::vector<Job> jobs;
  for (Line& line : readLines(source)) {
    const std::string output = line.word();
    // Braced initialisers are evaluated from left to right, so the program is taken off the line
    // before rest() reads what remains.
    const std::vector<std::string> command{line.word("a program"), line.rest()};
    jobs.push_back(
        {.where = line.where(),
         .output = output,
         .recipe = command[0] + command[1],
         .make = [command](const Workbench& bench) { writeFile(bench.output, bench.run(command)); }});
  }
  return jobs;
}

// googletest makes a new fixture for each test and destroys it afterwards, so no test sees the
// tree or cache of another.
class OvenTest : public testing::Test {
 protected:
  ~OvenTest() override { fs::remove_all(folder); }

  // `tree` picks a folder beside the shared cache, and `version` is the baker's own, to show that
  // changing it makes outputs again.
  Report bake(const std::string& text, const std::string& tree = "tree", int version = 1) const {
    return bakeAll(Assets({Source{"a.run", text}}),
                   {{.ending = ".run", .version = version, .plan = planCommands}},
                   {.tree = folder / tree, .cache = folder / "cache", .threads = 3});
  }

  // The process id keeps test programs that run at the same time out of each other's folders.
  const fs::path folder = fs::temp_directory_path() / ("oven-test-" + std::to_string(getpid()));
};

TEST_F(OvenTest, MakesOnlyWhatChangedAndRemovesWhatIsStale) {
  EXPECT_EQ(bake("a echo 1\nb echo 2\nold/c echo 3").made, 3);
  // `a` is unchanged, `b` has a new recipe and `old/c` has no job any more: one each of unchanged,
  // made and removed. The emptied folder `old` goes too.
  const Report second = bake("a echo 1\nb echo 4");
  EXPECT_THAT((std::array{second.made, second.unchanged, second.removed}), ElementsAre(1, 1, 1));
  EXPECT_EQ(readFile(folder / "tree/b"), "4\n");
  EXPECT_FALSE(fs::exists(folder / "tree/old"));

  // `a` is gone from the tree and `b` returns to its first recipe. Both were made in the first
  // bake, so the cache supplies them without running a command.
  fs::remove(folder / "tree/a");
  EXPECT_EQ(bake("a echo 1\nb echo 2").fromCache, 2);
  EXPECT_EQ(bake("a echo 1\nb echo 2", "tree", 2).made, 2);
}

TEST_F(OvenTest, TreesShareTheCacheAtTheSameTime) {
  std::string text;
  for (int i = 0; i < 20; ++i) text += "f" + std::to_string(i) + " echo " + std::to_string(i) + "\n";
  std::jthread other([&] { EXPECT_THAT(bake(text, "other").errors, ElementsAre()); });
  EXPECT_THAT(bake(text).errors, ElementsAre());
  // Both bakes must have ended before the third, which expects to find all 20 results in the
  // cache.
  other.join();
  EXPECT_EQ(bake(text, "third").fromCache, 20);
  EXPECT_EQ(readFile(folder / "third/f19"), "19\n");
}

// The first bake leaves `kept` in the tree. It must survive every faulty bake after it, even the
// one for `../out`, whose text no longer mentions it and would otherwise make it stale.
TEST_F(OvenTest, FaultsNameTheirLineAndLoseNothing) {
  bake("kept echo 1");
  const std::pair<const char*, const char*> cases[] = {
      {"kept echo 1\n\nlonely", "assets/a.run:3: expected a program"},
      {"../out echo 1", "assets/a.run:1: \"../out\" is no resource path"},
      {"kept echo 1\nkept echo 2", "assets/a.run:2: kept is also made at assets/a.run:1"},
      {"kept echo 1\nb cat nothing", "assets/a.run:2: cat failed: "},
      {"kept echo 1\nb cat nothing", "assets/a.run:2: cat failed: "},  // A failure is not remembered as done.
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT(bake(text).errors, ElementsAre(HasSubstr(message)));
    EXPECT_EQ(readFile(folder / "tree/kept"), "1\n");
  }
}

// A resource may be given by its full path or by a tail that starts at a folder boundary, with or
// without its ending. So `bone/a/rig` finds both the .json and the .png, while `ench.png` starts
// inside a name and `x2/a` is a folder. The fault in b.run is reported each time but does not hide
// what a.run makes.
TEST_F(OvenTest, WhereNamesTheLineThatMakesAResourceWithoutBaking) {
  const Assets assets({{"a.run",
                        "img/x2/a/bench.png echo 1\n\ni18n/effect/20301002.mp3 echo 2\n"
                        "img/x2/bone/a/rig.json echo 3\nimg/x2/bone/a/rig.png echo 4\n"},
                       {"b.run", "lonely"}});
  const std::vector<Baker> bakers{{.ending = ".run", .plan = planCommands}};
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"img/x2/a/bench.png", {"assets/a.run:1 img/x2/a/bench.png"}},
      {"a/bench", {"assets/a.run:1 img/x2/a/bench.png"}},
      {"20301002", {"assets/a.run:3 i18n/effect/20301002.mp3"}},
      {"bone/a/rig", {"assets/a.run:4 img/x2/bone/a/rig.json", "assets/a.run:5 img/x2/bone/a/rig.png"}},
      {"ench.png", {}},
      {"x2/a", {}},
  };
  for (const auto& [resource, expected] : cases) {
    Report report;
    std::vector<std::string> found;
    for (const Job& job : jobsMaking(assets, bakers, resource, report)) {
      found.push_back(job.where.text() + " " + job.output);
    }
    EXPECT_EQ(found, expected) << resource;
    EXPECT_THAT(report.errors, ElementsAre("assets/b.run:1: expected a program"));
  }
}

}  // namespace
}  // namespace bake
