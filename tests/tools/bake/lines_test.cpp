/*
 * Checks how source text is cut into statements and words, and that faults found while planning
 * point at the right place. The first two tests use small texts on the line reader alone. The last
 * one builds a set of in-memory assets per case, runs the bakers that match the source's ending
 * and compares the whole error message.
 */
#include "bake/lines.h"

#include <gmock/gmock.h>

#include "bake/baker.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Flattens each statement to "place indent text", so that one string comparison covers all three.
// The path a/b.txt shows up as assets/a/b.txt in the place.
std::vector<std::string> statements(const std::string& text, Layout layout) {
  std::vector<std::string> found;
  for (const Statement& statement : statementsOf({"a/b.txt", text}, layout)) {
    found.push_back(statement.where().text() + " " + std::to_string(statement.indent()) + " " +
                    statement.text());
  }
  return found;
}

TEST(Lines, StatementsKeepTheirWordsAndLoseTheirComments) {
  const struct {
    const char* text;
    Layout layout;
    std::vector<std::string> statements;
  } cases[] = {
      {"# all comment\n\nfill #ff0000 # red\n  bone hat\r\n",
       {},
       {"assets/a/b.txt:3 0 fill #ff0000", "assets/a/b.txt:4 2 bone hat"}},
      {"say \"# and ; are words here\" ; two\n",
       {.separator = ';'},
       {"assets/a/b.txt:1 0 say \"# and ; are words here\"", "assets/a/b.txt:1 0 two"}},
      {"a; b;; \n  c\n",
       {.separator = ';'},
       {"assets/a/b.txt:1 0 a", "assets/a/b.txt:1 0 b", "assets/a/b.txt:2 2 c"}},
      {"1 a : x\n  # between\n    > y # after\nlet z : w\n",
       {.indentContinues = true},
       {"assets/a/b.txt:1 0 1 a : x > y", "assets/a/b.txt:4 0 let z : w"}},
  };
  for (const auto& [text, layout, expected] : cases) {
    EXPECT_THAT(statements(text, layout), ElementsAreArray(expected)) << text;
  }
}

// Quotes may open in the middle of a word, so `tune="0 3"` is one word without its quotes, and
// `""` counts as an empty word instead of none.
TEST(Lines, QuotesJoinWordsAndSettingValues) {
  Line line(Statement({"f", 1}, R"(say "a b" tune="0 3" x=1 #f00 "")"));
  EXPECT_THAT(line.restWords(), ElementsAre("say", "a b", "tune=0 3", "x=1", "#f00", ""));
  Line settings(Statement({"f", 1}, R"(tune="0 3" plain)"));
  EXPECT_TRUE(settings.nextIsSetting());
  EXPECT_EQ(settings.setting(), (std::pair<std::string, std::string>("tune", "0 3")));
  // setting() has consumed the first word, so `plain` is next; it has no `=` and asking for a
  // setting throws.
  EXPECT_FALSE(settings.nextIsSetting());
  EXPECT_THROW(settings.setting(), Error);
}

// Every format's faults name the file and the line that holds the mistake, even inside a statement that goes
// on over several lines or in a file that another includes.
TEST(Lines, EveryFormatNamesTheFileAndLineOfAFault) {
  // These sources go into every case beside its own, so a case spells out just the text that holds
  // the mistake.
  const std::vector<Source> shared = {
      {"common/rig/gestures.rigpart", "gesture wave 10 loop\n  root x 5:8\n"},
      {"common/rig/cast.svg", R"(<svg><picture skin="hat" size="8 8"/></svg>)"},
      {"library/palette.svg", "<svg><colour name='red' base='#f00' line='#800000'/></svg>"},
  };
  const struct {
    Source source;
    Source other;
    const char* message;
  } cases[] = {
      {{"toast/a.rig", "armature a box=9,9\n\nbone <size>"}, {}, "assets/toast/a.rig:3: no parameter <size>"},
      {{"toast/a.rig", "armature a box=9,9\nbone hat; bone cap art=felt"},
       {},
       "assets/toast/a.rig:2: no skin felt"},
      {{"toast/a.rig", "armature a box=9,9\ninclude arm.rigpart"},
       {"toast/arm.rigpart", "bone arm\nbone hand on=palm"},
       "assets/toast/arm.rigpart:2: no bone palm"},
      {{"toast/a.particles", "sit\n  burst 14\n  life 0.5..x"},
       {},
       "assets/toast/a.particles:3: expected a number or a range such as 10..20, not \"0.5..x\""},
      {{"toast/a.particles", "sit\n  picture \"star"},
       {},
       "assets/toast/a.particles:2: a quote is not closed"},
      {{"toast/a.shapes", "sheet toast/s.svg\n\nspacing 0"},
       {"toast/s.svg", "<svg/>"},
       "assets/toast/a.shapes:3: the spacing must be 1 or more"},
      {{"toast/sounds.fx", "# The toaster\n1 a : tone \"440\"\n  + bong len=1"},
       {},
       "assets/toast/sounds.fx:3: unknown sound \"bong\""},
      {{"toast/sounds.fx", "1 a : tone \"440\" len=.1\n\n  > tone \"550"},
       {},
       "assets/toast/sounds.fx:3: expected \" at the end"},
      {{"toast/sounds.fx", "1 a : pop"},
       {"common/sounds.kit", "let pop : tone \"320\"\n  + nois \"2200\""},
       "assets/common/sounds.kit:2: unknown sound \"nois\""},
      {{"toast/sounds.fx", "speaker pitch=2\n  loud=3"},
       {},
       "assets/toast/sounds.fx:2: expected speaker pitch=-24..24 size=.3..3 breath=-1..1"},
      {{"toast/narration.voice", "# Lines\n  Hello!"},
       {},
       "assets/toast/narration.voice:2: an indented line must continue another"},
  };
  for (const auto& [source, other, message] : cases) {
    std::vector<Source> sources = shared;
    sources.push_back(source);
    // Cases without a second source leave `other` default-made, and its empty path keeps it out of
    // the assets.
    if (!other.path.empty()) sources.push_back(other);
    const Assets assets(sources);
    // If no baker throws, or none has the source's ending, this word stays and the comparison
    // below fails.
    std::string fault = "nothing";
    for (const Baker& baker : allBakers(assets)) {
      if (!source.path.ends_with(baker.ending)) continue;
      try {
        // Planning alone has to raise the fault; no job is run. For an include, the plan starts at
        // the including file, yet the message names the included one, as with arm.rigpart:2.
        baker.plan(*assets.find(source.path));
      } catch (const Error& error) {
        fault = error.what();
      }
    }
    EXPECT_EQ(fault, message) << source.text;
  }
}

}  // namespace
}  // namespace bake
