/*
 * Checks that saving replaces a file whole or not at all, and that reading has a definite answer
 * for odd files. The saving tests fork real processes, since being killed or racing another saver
 * cannot be staged within one. Most tests share a fixture folder named after the process id, which
 * is made before and removed after each of them.
 */
#include "engine/core/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "support/as_user.h"

namespace engine {
namespace {

// Paintings and the store are both saved this way.
TEST(Files, AKillInTheMiddleOfSavingLeavesAWholeFile) {
  const Path folder = Path(testing::TempDir()) / ("killed-" + std::to_string(getpid()));
  const Path file = folder / "painting.png";
  // The two contents differ in length and letter, so a cut or mixed file equals neither.
  const std::string earlier(1 << 20, 'a'), later(3 << 20, 'b');
  ASSERT_TRUE(writeFile(file, earlier));

  for (int round = 0; round < 30; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      for (bool odd = true;; odd = !odd) writeFile(file, odd ? later : earlier);  // until killed
    }
    // The wait grows from 0.5 ms to 20.8 ms, so the kills land at different points of a save.
    usleep(500 + 700 * round);
    kill(saver, SIGKILL);
    // Reaping the child first makes sure that nothing is still writing when the file is read.
    waitpid(saver, nullptr, 0);
    const auto found = readFile(file);
    EXPECT_TRUE(found == earlier || found == later) << "round " << round;
  }
  std::filesystem::remove_all(folder);
}

class InAFolder : public testing::Test {
 protected:
  InAFolder() { std::filesystem::create_directories(folder_); }
  ~InAFolder() override { std::filesystem::remove_all(folder_); }

  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      found.push_back(entry.path().filename().string());
    // A directory iterator gives no particular order, so the names are sorted before they are
    // compared.
    std::ranges::sort(found);
    return found;
  }

  const Path folder_ = Path(testing::TempDir()) / ("files-" + std::to_string(getpid()));
  // Built from folder_, so it must stay declared after it.
  const Path file_ = folder_ / "painting.png";
};

TEST_F(InAFolder, ADraftNeverGoesThroughALinkPlantedBesideTheFile) {
  const Path outside = folder_ / "outside";
  std::filesystem::create_directories(outside);
  ASSERT_TRUE(writeFile(outside / "kept.png", "kept"));
  // The draft's name is the file's name with .part added. This link leads to an existing file and
  // the next one to a file not yet there, so both overwriting and creating through a link would
  // show.
  std::filesystem::create_symlink(outside / "kept.png", Path(file_) += ".part");
  std::filesystem::create_symlink(outside / "made.png", folder_ / "store.json.part");

  ASSERT_TRUE(writeFile(file_, "painted"));
  ASSERT_TRUE(writeFile(folder_ / "store.json", "{}"));
  EXPECT_EQ(readFile(file_), "painted");
  EXPECT_EQ(readFile(outside / "kept.png"), "kept");
  EXPECT_FALSE(std::filesystem::exists(outside / "made.png"));
}

// Two games on one data folder, each saving the same file over and over.
TEST_F(InAFolder, SaversBesideEachOtherLoseNoSaveAndLeaveNoDraft) {
  std::vector<pid_t> savers;
  for (const char mark : {'a', 'b'}) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      int lost = 0;
      for (int save = 0; save < 40; ++save) lost += !writeFile(file_, std::string(256 << 10, mark));
      // _exit skips destructors and the rest of the test run, so the child does not remove the
      // folder under its sibling. At most 40 saves can be lost, which fits an exit status.
      _exit(lost);
    }
    savers.push_back(saver);
  }
  for (const pid_t saver : savers) {
    // Starting from -1 makes a failed waitpid count as a failure too.
    int status = -1;
    waitpid(saver, &status, 0);
    EXPECT_EQ(status, 0) << "saves lost: " << WEXITSTATUS(status);
  }
  const auto found = readFile(file_).value_or("");
  EXPECT_TRUE(found == std::string(256 << 10, 'a') || found == std::string(256 << 10, 'b'));
  // A leftover draft from either process would be a second name here.
  EXPECT_EQ(names(), std::vector<std::string>{"painting.png"});
}

TEST_F(InAFolder, ReadingTellsAMissingFileFromOneThatCannotBeHad) {
  using Status = FileRead::Status;
  struct Case {
    const char* what;
    // Gets file_ itself, even in the case that then reads a path below it.
    std::function<void(const Path&)> make;
    Status status;
    std::string contents;  // What is kept of a file that is too large.
  };
  const std::string allowed(100, 'x');
  const Case cases[] = {
      {"nothing there", [](const Path&) {}, Status::missing, ""},
      {"a folder below a file", [](const Path& file) { writeFile(file, "x"); }, Status::missing, ""},
      {"as large as allowed", [&](const Path& file) { writeFile(file, allowed); }, Status::read, allowed},
      {"one byte larger", [&](const Path& file) { writeFile(file, allowed + "y"); }, Status::tooLarge,
       allowed},
      {"2 TB, sparse", [](const Path& file) { writeFile(file, ""), truncate(file.c_str(), 2LL << 40); },
       Status::tooLarge, std::string(100, '\0')},
      {"a folder", [](const Path& file) { std::filesystem::create_directories(file / "in"); },
       Status::unreadable, ""},
      {"a pipe that nobody writes", [](const Path& file) { mkfifo(file.c_str(), 0644); }, Status::unreadable,
       ""},
      {"a mode that forbids reading", [](const Path& file) { writeFile(file, "x"), chmod(file.c_str(), 0); },
       Status::unreadable, ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const Path file = test.what == std::string("a folder below a file") ? file_ / "below" : file_;
    test.make(file_);
    // Mode bits do not stop root, so the mode 0 case means something only for an ordinary user.
    // This object lives to the end of the round, so the removal below happens under it too.
    const support::AsUser asUser;
    // With a limit of 100, a file of 100 bytes is read whole, while one of 101 is tooLarge and
    // still yields its first 100. An ordinary blocking open of the pipe would wait for a writer,
    // so coming back at all is part of the check.
    const FileRead read = readLimited(file, 100);
    EXPECT_EQ(read.status, test.status);
    EXPECT_EQ(read.contents, test.contents);
    std::filesystem::remove_all(file_);
  }
}

// Nothing the game reads is near the limit, so a file that is far past it is damaged, not a reason to stop.
TEST_F(InAFolder, AFileLargerThanMemoryReadsAsNothing) {
  ASSERT_TRUE(writeFile(file_, ""));
  ASSERT_EQ(truncate(file_.c_str(), 2LL << 40), 0);
  EXPECT_FALSE(readFile(file_).has_value());
  // Cut to 2 MB the same file reads again, its holes as zeros, so it was the size that made it
  // read as nothing.
  ASSERT_EQ(truncate(file_.c_str(), 2 << 20), 0);
  EXPECT_TRUE(readFile(file_) == std::string(2 << 20, '\0'));
}

TEST_F(InAFolder, DamagedCopiesKeepTheFirstAndAreBoundedInNumber) {
  for (int damage = 1; damage <= kDamagedKept + 3; ++damage) {
    ASSERT_TRUE(writeFile(file_, std::to_string(damage)));
    EXPECT_TRUE(setAside(file_));
  }
  EXPECT_FALSE(std::filesystem::exists(file_));
  EXPECT_EQ(names().size(), size_t(kDamagedKept));
  EXPECT_EQ(readFile(Path(file_) += ".damaged"), "1");
  EXPECT_EQ(readFile(Path(file_) += ".damaged-2"), "2");
  // Once the names run out, the last one takes the newest copy. If kDamagedKept were 5, eight
  // rounds would leave 8 under .damaged-5, with 1 and 2 still in the first two.
  EXPECT_EQ(readFile(Path(file_) += ".damaged-" + std::to_string(kDamagedKept)),
            std::to_string(kDamagedKept + 3));
  EXPECT_FALSE(setAside(file_));
}

}  // namespace
}  // namespace engine
