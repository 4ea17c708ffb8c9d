/*
 * Checks the language tables in res/lang through one Texts object: how many keys each has, which
 * text wins where tables overlap, and what an unknown key or code gives.
 */
#include "framework/texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zq {
namespace {

class TextsTest : public testing::Test {
 protected:
  std::string in(std::string_view code, std::string_view key) {
    texts.setLanguage(code);
    return texts.get(key);
  }

  // Declared before `texts`, which is given it on construction.
  engine::Journal journal;
  Texts texts{"res/lang", journal};
};

TEST_F(TextsTest, EveryTableHasItsGroupsOfKeys) {
  const std::map<std::string_view, size_t> unusual{{"base", 28}, {"hi", 28}, {"hu", 28},
                                                   {"in", 28},   {"cn", 93}, {"default", 93}};
  for (const std::string_view code : kTableCodes) {
    SCOPED_TRACE(code);
    texts.setLanguage(code);
    // Codes that are not listed above have 70 keys.
    const size_t keys = unusual.contains(code) ? unusual.at(code) : 70;
    EXPECT_EQ(texts.table().size(), keys);
    EXPECT_THAT(texts.table().at("QUIT_CONFIRM"), testing::EndsWith(" T_T"));
    // The two tables with 93 keys are exempt from the check of TEST_TEXT.
    if (keys == 93) continue;
    EXPECT_EQ(texts.table().at("TEST_TEXT"), "测试文本[" + std::string(code) + "]");
  }
}

TEST_F(TextsTest, ATableOverridesWhatItIncludes) {
  EXPECT_EQ(in("ar", "CONFIRM_DOWNLOAD"), "Do you want to download?");
  EXPECT_EQ(in("default", "TYPE1_1"), "Button");
  EXPECT_EQ(in("default", "COMMON_OK"), "确定");
  EXPECT_EQ(in("cn", "TYPE1_1"), in("zht", "TYPE1_2"));
  EXPECT_EQ(in("fr", "TYPE3_1"), "Bateau\nà voile ");
}

TEST_F(TextsTest, FallsBackToEnglishThenToTheKey) {
  EXPECT_EQ(in("hu", "TYPE1_2"), "Star");
  EXPECT_EQ(in("hu", "NO_SUCH_KEY"), "NO_SUCH_KEY");
}

TEST_F(TextsTest, ACodeWithoutATableMeansEnglish) {
  for (const char* code : {"", "xx", "DE", "de/../lang_game_fr", "../../etc/passwd"}) {
    // Beginning at "de" shows that an unknown code switches to English instead of keeping the
    // language. "DE" is unknown too, so case counts.
    texts.setLanguage("de");
    EXPECT_EQ(in(code, "TYPE1_1"), "Button") << code;
    EXPECT_EQ(texts.language(), "en");
  }
}

}  // namespace
}  // namespace zq
