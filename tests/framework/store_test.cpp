#include "framework/store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "drive/scratch_folder.h"
#include "engine/core/files.h"
#include "engine/core/journal.h"

namespace zq {
namespace {

class StoreTest : public testing::Test {
 protected:
  Store open() { return Store(folder_.path(), journal_); }

  bool isStored(const std::string& module, std::string_view key) {
    Store store = open();
    store.setModule(module);
    store.setCommon(module.empty());
    return store.getBool(key);
  }

  drive::ScratchFolder folder_;
  engine::Journal journal_;
};

TEST_F(StoreTest, SectionsAreApartOutlastTheRunAndAreClearedSingly) {
  Store store = open();
  store.setBool("shell", true);
  store.setTable("time", {{"min", 4}});
  store.setCommon(false);
  for (const char* module : {"common", "other"}) {
    store.setModule(module);
    EXPECT_FALSE(store.getBool("shell"));
    store.setBool("first", true);
  }
  store.clearModuleUStore("common");

  EXPECT_TRUE(isStored("", "shell"));
  EXPECT_FALSE(isStored("common", "first"));
  EXPECT_TRUE(isStored("other", "first"));
  EXPECT_EQ(open().getTable("time")["min"], 4);
  EXPECT_FALSE(open().getBool("time"));
  EXPECT_TRUE(open().getTable("shell").is_null());

  store.clearUStore();
  EXPECT_FALSE(isStored("", "shell"));
  EXPECT_FALSE(isStored("other", "first"));
}

TEST_F(StoreTest, ADamagedFileReadsAsEmptyAndIsReplaced) {
  for (const char* damaged : {"", R"({"common": {"a": tr)", "[true]", R"({"common": 3})", "\xff\xfe"}) {
    engine::writeFile(folder_.path() / "store.json", damaged);
    EXPECT_FALSE(isStored("", "a")) << damaged;
    open().setBool("a", true);
    EXPECT_TRUE(isStored("", "a")) << damaged;
  }
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndWhatCanBeReadOfItKept) {
  const std::string damaged = R"({"common": {"a": true}, "module:x": 3})";
  engine::writeFile(folder_.path() / "store.json", damaged);
  open().setBool("b", true);
  EXPECT_TRUE(isStored("", "a"));
  EXPECT_TRUE(isStored("", "b"));
  EXPECT_EQ(engine::readFile(folder_.path() / "store.json.damaged"), damaged);
}

TEST_F(StoreTest, AFullDiskKeepsTheOldFileAndTheNewValueForThisRun) {
  Store store = open();
  store.setBool("old", true);

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{.rlim_cur = 8, .rlim_max = usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  store.setBool("new", true);
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_TRUE(store.getBool("new"));
  EXPECT_TRUE(isStored("", "old"));
  EXPECT_FALSE(isStored("", "new"));
}

}  // namespace
}  // namespace zq
