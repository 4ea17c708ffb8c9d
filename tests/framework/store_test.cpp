/*
 * Runs a Store on real files in a scratch folder. The tests write or spoil store.json directly,
 * let a store open and save it, and then read through a newly opened store, which knows just what
 * reached the disk. Errors told to the journal are collected to distinguish a refused or failed
 * save from a silent recovery. Several tests change modes, limits or signals of the process, and
 * must put modes and limits back before they look at the files.
 */
#include "framework/store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <nlohmann/json.hpp>

#include "drive/scratch_folder.h"
#include "engine/core/files.h"
#include "engine/core/journal.h"
#include "support/as_user.h"

namespace zq {
namespace {

using nlohmann::json;
using testing::IsEmpty;
using testing::Not;

class StoreTest : public testing::Test {
 protected:
  StoreTest() {
    journal_.listen([this](std::string_view event, std::string_view value) {
      if (event == "error") errors_.emplace_back(value);
    });
  }

  Store open() { return Store(folder_.path(), journal_); }

  // Asks a new store, so a value that merely lives in the memory of another one does not count. An
  // empty `module` stands for the common section.
  bool isStored(const std::string& module, std::string_view key) {
    Store store = open();
    store.setModule(module);
    store.setCommon(module.empty());
    return store.getBool(key);
  }

  engine::Path file(std::string_view suffix = "") const {
    return folder_.path() / ("store.json" + std::string(suffix));
  }

  drive::ScratchFolder folder_;
  engine::Journal journal_;
  // Grows over the whole test; a test that judges one step clears it just before.
  std::vector<std::string> errors_;
};

TEST_F(StoreTest, SectionsAreApartOutlastTheRunAndAreClearedSingly) {
  // A new store begins in the common section, which is where "shell" and "time" go. It stays open
  // while others read the file, so each set must have been saved at once.
  Store store = open();
  store.setBool("shell", true);
  store.setTable("time", {{"min", 4}});
  store.setCommon(false);
  // A module that is itself called "common" must not share the common section.
  for (const char* module : {"common", "other"}) {
    store.setModule(module);
    EXPECT_FALSE(store.getBool("shell"));
    store.setBool("first", true);
  }
  // The section is cleared by its name, although "other" is the one chosen at this point.
  store.clearModuleUStore("common");

  EXPECT_TRUE(isStored("", "shell"));
  EXPECT_FALSE(isStored("common", "first"));
  EXPECT_TRUE(isStored("other", "first"));
  EXPECT_EQ(open().getTable("time")["min"], 4);
  // Each getter treats a value of the other kind as absent: false for a table, null for a boolean.
  EXPECT_FALSE(open().getBool("time"));
  EXPECT_TRUE(open().getTable("shell").is_null());

  store.clearUStore();
  EXPECT_FALSE(isStored("", "shell"));
  EXPECT_FALSE(isStored("other", "first"));
}

TEST_F(StoreTest, ADamagedFileReadsAsEmptyAndIsReplaced) {
  // The rounds share one folder. That "a" reads as false at the start of a round also shows that
  // the value saved in the round before is gone.
  for (const char* damaged : {"", R"({"common": {"a": tr)", "[true]", R"({"common": 3})", "\xff\xfe"}) {
    engine::writeFile(file(), damaged);
    EXPECT_FALSE(isStored("", "a")) << damaged;
    open().setBool("a", true);
    EXPECT_TRUE(isStored("", "a")) << damaged;
  }
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndWhatCanBeReadOfItKept) {
  // This is sound JSON, but a section that is not a table is enough for the file to count as
  // damaged.
  const std::string damaged = R"({"common": {"a": true}, "module:x": 3})";
  engine::writeFile(file(), damaged);
  open().setBool("b", true);
  EXPECT_TRUE(isStored("", "a"));
  EXPECT_TRUE(isStored("", "b"));
  EXPECT_EQ(engine::readFile(file(".damaged")), damaged);
}

TEST_F(StoreTest, EachDamageIsSetAsideWithoutLosingTheFirst) {
  // The first round leaves a sound file and a ".damaged" copy, so the second has to find another
  // name for its own.
  for (const char* damaged : {R"({"common": 1})", R"({"common": 2})"}) {
    engine::writeFile(file(), damaged);
    open().setBool("a", true);
  }
  EXPECT_EQ(engine::readFile(file(".damaged")), R"({"common": 1})");
  EXPECT_EQ(engine::readFile(file(".damaged-2")), R"({"common": 2})");
}

// The file is unreadable, to root as well, while the store opens and saves.
TEST_F(StoreTest, AFileThatCannotBeReadIsNeverSavedOver) {
  const std::string earlier = R"({"common": {"old": true}})";
  struct Case {
    const char* what;
    mode_t folderMode;
    const char* keptIn;
  };
  // Renaming a file needs write permission on its folder, not on the file. With 0755 the
  // unreadable file can be set aside; with 0555 it has to stay, and the save must fail.
  for (const Case test : {Case{"set aside", 0755, ".damaged"}, Case{"left alone", 0555, ""}}) {
    SCOPED_TRACE(test.what);
    std::filesystem::remove_all(folder_.path());
    std::filesystem::create_directories(folder_.path());
    engine::writeFile(file(), earlier);
    chmod(file().c_str(), 0);
    chmod(folder_.path().c_str(), test.folderMode);
    errors_.clear();
    {
      // Modes do not bind root, so the store is opened and used within this scope.
      const support::AsUser asUser;
      Store store = open();
      store.setBool("new", true);
      EXPECT_TRUE(store.getBool("new"));
    }
    // The modes are restored first, or the test itself could not read the file, nor empty the
    // folder for the next case.
    chmod(folder_.path().c_str(), 0755);
    chmod(file(test.keptIn).c_str(), 0644);
    EXPECT_EQ(engine::readFile(file(test.keptIn)), earlier);
    // An error is expected just where the file stayed in place: a nonempty `keptIn` means that it
    // could be set aside and the save went through.
    EXPECT_EQ(errors_.empty(), *test.keptIn != '\0');
  }
}

TEST_F(StoreTest, ValuesNestedTooDeepAreRefusedAndLeftOutOfTheFile) {
  // Wraps from the inside out, without recursion: nested(1) is [] and nested(3) is [[[]]].
  const auto nested = [](int depth) {
    json value = json::array();
    for (int level = 1; level < depth; ++level) value = json::array({std::move(value)});
    return value;
  };
  Store store = open();
  store.setTable("deep", nested(100'000));
  // A refused value is not kept in memory either, unlike one whose save failed.
  EXPECT_TRUE(store.getTable("deep").is_null());
  EXPECT_THAT(errors_, Not(IsEmpty()));
  // The root and the common section take two levels, so this value reaches kDeepest exactly and
  // must be accepted.
  store.setTable("deepest", nested(Store::kDeepest - 2));
  EXPECT_EQ(open().getTable("deepest"), nested(Store::kDeepest - 2));

  // Correct JSON that is merely too deep. Its entry is dropped, while its neighbour "a" in the
  // same section stays, and the recovery is not reported as an error.
  const std::string deep(100'000, '['), shallow(100'000, ']');
  engine::writeFile(file(), R"({"common": {"a": true, "deep": )" + deep + shallow + R"(}, "module:x": {}})");
  errors_.clear();
  open().setBool("b", true);
  EXPECT_THAT(errors_, IsEmpty());
  EXPECT_TRUE(isStored("", "a"));
  EXPECT_TRUE(isStored("", "b"));
  EXPECT_TRUE(open().getTable("deep").is_null());
  EXPECT_TRUE(std::filesystem::exists(file(".damaged")));
}

// An indented file grows with the square of its nesting.
TEST_F(StoreTest, TheFileIsAsSmallAsItsValues) {
  json table = json::object();
  for (int level = 0; level < 60; ++level)
    table = {{"inner", std::move(table)}, {"list", json::array({1, 2, 3})}};
  Store store = open();
  store.setTable("table", table);
  store.setBool("flag", true);
  const json values = {{"common", {{"table", table}, {"flag", true}}}};
  // Beyond the most compact form, two bytes are allowed for what the store adds around this one
  // section.
  EXPECT_LE(std::filesystem::file_size(file()), values.dump().size() + 2);
  EXPECT_EQ(json::parse(engine::readFile(file()).value()), values);
}

TEST_F(StoreTest, EarlierIndentedFilesStillRead) {
  // dump(2) spreads a section over several lines, so reading must not depend on one line for each.
  engine::writeFile(file(), json{{"common", {{"a", true}}}, {"module:x", {{"b", true}}}}.dump(2));
  EXPECT_TRUE(isStored("", "a"));
  EXPECT_TRUE(isStored("x", "b"));
  EXPECT_FALSE(std::filesystem::exists(file(".damaged")));
}

// Whichever layout the file has, the sections that were whole before the cut are kept.
TEST_F(StoreTest, ACutFileKeepsEverySectionBeforeTheCut) {
  // The text in "s" holds a quote, a brace, a line break and a comma, which a search for the end
  // of a section could mistake for structure.
  const json sections = {{"common", {{"a", true}, {"t", {{"n", 1}}}}},
                         {"module:x", {{"b", true}, {"s", "\"}\n,"}}},
                         {"module:y", {{"c", true}, {"l", {1, {2}, {{"k", 3}}}}}}};
  engine::writeFile(file(), sections.dump());
  {
    Store store = open();
    store.setModule("y");
    store.setCommon(false);
    store.setBool("c", true);
  }
  const std::string compact = engine::readFile(file()).value();
  for (const std::string& whole : {compact, sections.dump(2)}) {
    // The brace that closes each section.
    std::vector<size_t> ends;
    for (size_t at = 0, depth = 0; at < whole.size(); ++at) {
      if (whole[at] == '"') {
        // Skips a string, braces included. A backslash takes the character after it along, so \"
        // does not end the string.
        for (++at; whole[at] != '"'; ++at) at += whole[at] == '\\';
      }
      // Adding -1 to an unsigned depth wraps round to one less. A brace that brings the depth from
      // 2 down to 1 closes a section.
      depth += whole[at] == '{' ? 1 : whole[at] == '}' ? -1 : 0;
      if (whole[at] == '}' && depth == 1) ends.push_back(at);
    }
    ASSERT_EQ(ends.size(), 3u);
    for (size_t cut = 0; cut < whole.size(); ++cut) {
      SCOPED_TRACE(whole.substr(0, cut));
      std::filesystem::remove_all(folder_.path());
      engine::writeFile(file(), whole.substr(0, cut));
      // A cut keeps the bytes before it, so the root's brace survives if its index is below `cut`.
      // Losing just a line break after it is no damage.
      const bool damaged = cut <= whole.rfind('}');
      Store store = open();
      // Objects keep their keys sorted, so the ends come in the order common, x, y, whose flags
      // are "a", "b" and "c".
      for (size_t index = 0; index < ends.size(); ++index) {
        store.setCommon(index == 0);
        store.setModule(index == 1 ? "x" : "y");
        EXPECT_EQ(store.getBool(std::string(1, "abc"[index])), cut > ends[index]) << index;
      }
      EXPECT_EQ(std::filesystem::exists(file(".damaged")), damaged);
    }
  }
}

TEST_F(StoreTest, AFileOrAValuePastTheSizeLimitIsDamagedOrRefused) {
  engine::writeFile(file(), R"({"common":{"a":true},)"
                            "\n"
                            R"("module:x":{"b":true}})");
  // Lengthens the file to 2 TiB of zero bytes, which take next to no room where the file system
  // supports sparse files. The store has to manage with the beginning.
  ASSERT_EQ(truncate(file().c_str(), 2LL << 40), 0);
  EXPECT_TRUE(isStored("", "a"));
  EXPECT_EQ(std::filesystem::file_size(file(".damaged")), 2LL << 40);

  Store store = open();
  // The text alone fills the limit, so its quotes and the names around it go past it.
  store.setTable("large", {std::string(Store::kLargest, 'x')});
  EXPECT_THAT(errors_, Not(IsEmpty()));
  EXPECT_TRUE(store.getTable("large").is_null());
  EXPECT_TRUE(isStored("", "a"));
  EXPECT_TRUE(open().getTable("large").is_null());
}

// The game goes on with the value; the journal, and so `drive`, tells of the save that was not made.
TEST_F(StoreTest, AFailedSaveKeepsTheOldFileAndTheNewValueForThisRun) {
  struct Case {
    const char* what;
    std::function<void(const engine::Path&)> damage, mend;
  };
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Passing the size limit raises SIGXFSZ, which would end the test program. Ignored, it lets the
  // write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  const Case cases[] = {
      {"a full disk",
       [&](const engine::Path&) {
         // Just the soft limit is lowered, so that it can be raised again without special rights.
         const rlimit full{.rlim_cur = 8, .rlim_max = usual.rlim_max};
         setrlimit(RLIMIT_FSIZE, &full);
       },
       [&](const engine::Path&) { setrlimit(RLIMIT_FSIZE, &usual); }},
      {"a read-only folder", [](const engine::Path& folder) { chmod(folder.c_str(), 0555); },
       [](const engine::Path& folder) { chmod(folder.c_str(), 0755); }},
      {"a folder in place of the file",
       [](const engine::Path& folder) {
         std::filesystem::rename(folder / "store.json", folder / "kept");
         std::filesystem::create_directories(folder / "store.json/in");
       },
       [](const engine::Path& folder) {
         std::filesystem::remove_all(folder / "store.json");
         std::filesystem::rename(folder / "kept", folder / "store.json");
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Store store = open();
    store.setBool("old", true);
    errors_.clear();
    {
      const support::AsUser asUser;
      test.damage(folder_.path());
      store.setBool("new", true);
      // Mended before the checks, since they open the same file again.
      test.mend(folder_.path());
    }
    EXPECT_THAT(errors_, Not(IsEmpty()));
    EXPECT_TRUE(store.getBool("new"));
    EXPECT_TRUE(isStored("", "old"));
    EXPECT_FALSE(isStored("", "new"));
    // The cases share the folder, so "old" must not be left for the next one to find.
    open().clearUStore();
  }
}

TEST_F(StoreTest, AKillInTheMiddleOfSavingLeavesTheEarlierOrTheLaterStore) {
  // The letter follows from the count, 27 giving 'b', so a file mixed from two saves would show a
  // padding that does not fit its number.
  const auto padding = [](int count) { return std::string(1 << 20, char('a' + count % 26)); };
  for (int round = 0; round < 20; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    // The child never leaves its loop, so it cannot run the rest of the test or remove the shared
    // folder. It counts on from what the last round saved.
    if (saver == 0) {
      Store store = open();
      const json earlier = store.getTable("count");
      const int from = earlier.is_null() ? 0 : earlier["n"].get<int>();
      for (int count = from + 1;; ++count)
        store.setTable("count", {{"n", count}, {"padding", padding(count)}});
    }
    // The delay grows from 2 ms to 59 ms, so that the kills fall at different points of a save.
    usleep(2000 + 3000 * round);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    const json count = open().getTable("count");
    EXPECT_FALSE(std::filesystem::exists(file(".damaged"))) << "round " << round;
    // Null is allowed, as the kill may come before the first save is complete.
    if (!count.is_null()) {
      EXPECT_TRUE(count["padding"] == padding(count["n"])) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace zq
