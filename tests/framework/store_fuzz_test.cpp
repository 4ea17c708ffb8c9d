/*
 * Writes generated stores to disk, damages the text at random and checks what a Store still gives
 * back. Each round seeds its own generator with the round's number, so a reported case can be run
 * again. The test works out from the damaged text alone which sections must survive, and asks
 * nlohmann's parser whether the file as a whole still counts as valid. One Store is then read
 * against that forecast and made to save, and a second one reads what the first left behind. The
 * order matters: the copy set aside is looked for before the save, and the second Store must not
 * need another.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>

#include "drive/scratch_folder.h"
#include "engine/core/files.h"
#include "engine/core/journal.h"
#include "framework/store.h"

namespace zq {
namespace {

using nlohmann::json;

// atoi gives 0 for a text that does not begin with a number, and the test then runs no case at
// all.
int fuzzCases() {
  const char* cases = std::getenv("NIBBLETON_FUZZ_CASES");
  return cases ? std::atoi(cases) : 200;
}

// Splits at line breaks and keeps empty lines, so that joining with line breaks gives the text
// back: "a\n" becomes "a" and "". An empty text gives one empty line, so the result has at least
// one element.
std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start <= text.size();) {
    // Without a further break `end` is the text's size, and `start` then passes it and ends the
    // loop.
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The parser's own reading, with its count of the nesting and whether every section it met, even one
// that a later one of the same name replaces, is a table: a second opinion.
json parse(std::string_view text, int& deepest, bool& tables) {
  deepest = 0;
  tables = true;
  // The last argument turns exceptions off: text that is not JSON gives a discarded value, for
  // which is_object() is false.
  return json::parse(
      text,
      [&](int depth, json::parse_event_t event, json&) {
        using Event = json::parse_event_t;
        // The parser gives the outermost value depth 0, so one is added: {"a":[]} counts as two
        // levels.
        if (event == Event::object_start || event == Event::array_start)
          deepest = std::max(deepest, depth + 1);
        // Depth 1 is what lies directly in the outermost value. A list is judged at its end, a
        // plain value when it is met.
        if (depth == 1 && (event == Event::value || event == Event::array_end)) tables = false;
        return true;
      },
      false);
}

size_t occurrences(std::string_view text, std::string_view part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A store as the game could have written it, and ways to damage its file.
class Damage {
 public:
  explicit Damage(uint64_t seed) : draws_(seed) {}

  // Draws from 0 to count - 1, so `count` must be at least 1.
  int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(draws_); }
  // The text's size is a possible result: an insertion may append, and a cut may keep everything.
  size_t at(const std::string& text) { return std::uniform_int_distribution<size_t>(0, text.size())(draws_); }

  // Keys and texts hold what a lexer trips over, but never what a section's name is made of.
  std::string text(int longest) {
    // No piece holds an "m", which both "common" and "module:" do, so a search for a section's
    // quoted name cannot match inside a generated key or text.
    static const std::vector<std::string> pieces = {"a", "b", "z", "\"",     "\\",     "\n",   "}", ",",
                                                    "{", "[", " ", "\u00e9", "\u2603", "\x01", "0", "9"};
    std::string made;
    for (int count = below(longest + 1); count > 0; --count)
      made += pieces[size_t(below(int(pieces.size())))];
    return made;
  }

  json value(int depth) {
    // At depth 0 the draw covers just the plain kinds, which ends the recursion: value(4) nests
    // four lists or tables at most.
    switch (depth <= 0 ? below(5) : below(7)) {
      case 0: return nullptr;
      case 1: return below(2) == 1;
      case 2: return std::uniform_int_distribution<int64_t>(-1'000'000, 1'000'000)(draws_);
      case 3: return std::uniform_real_distribution<double>(-1e6, 1e6)(draws_);
      case 4: return text(6);
      case 5: {
        json list = json::array();
        for (int count = below(4); count > 0; --count) list.push_back(value(depth - 1));
        return list;
      }
      default: {
        json table = json::object();
        for (int count = below(4); count > 0; --count) table[text(4)] = value(depth - 1);
        return table;
      }
    }
  }

  json sections() {
    json made = json::object();
    for (int count = 1 + below(5); count > 0; --count) {
      json section = json::object();
      // Half of the draws are booleans outright, because value() alone would seldom give getBool a
      // true to find. A repeated key replaces the earlier entry.
      for (int entries = 1 + below(4); entries > 0; --entries)
        section[text(5)] = below(2) ? value(4) : json(below(2) == 1);
      // The last turn always makes a module's section; the others fall on "common" one time in
      // four. A name drawn twice replaces its section, so five turns can leave fewer than five.
      made[count == 1 || below(4) ? "module:" + std::string(1, char('a' + below(6))) : "common"] = section;
    }
    return made;
  }

  // Each kind of damage, applied to `text`, with a word on what it did.
  std::string damage(std::string text, std::string& what) {
    const std::vector<std::string> lines = linesOf(text);
    // The last line is what follows the last line break.
    const size_t line = size_t(below(std::max(1, int(lines.size()) - 1)));
    switch (below(8)) {
      case 0: {
        const size_t cut = at(text);
        what += fmt::format("cut at {}; ", cut);
        return text.substr(0, cut);
      }
      case 1: {
        // An empty text has no byte to flip and would make the modulo below divide by zero. The
        // modulo turns the position past the end into byte 0.
        for (int flips = text.empty() ? 0 : 1 + below(3); flips > 0; --flips) {
          const size_t where = at(text) % text.size();
          const int bit = below(8);
          what += fmt::format("bit {} of byte {} flipped; ", bit, where);
          text[where] = char(text[where] ^ (1 << bit));
        }
        return text;
      }
      case 2: {
        // Put into an empty list that is an entry of a section, kDeepest - 3 levels reach kDeepest
        // exactly, since root, section and list add three. That is still valid; kDeepest levels
        // there are too many.
        const int depth = std::array{Store::kDeepest - 3, Store::kDeepest, 1000, 100'000}[size_t(below(4))];
        const size_t where = at(text);
        what += fmt::format("{} levels put in at {}; ", depth, where);
        return text.insert(where, std::string(size_t(depth), '[') + std::string(size_t(depth), ']'));
      }
      case 3: {
        // One draw in 400 passes the size limit by itself; the others stay below 256 KiB.
        const size_t length = below(400) == 0 ? Store::kLargest + 10 : size_t(below(1 << 18));
        const size_t where = at(text);
        what += fmt::format("a string of {} put in at {}; ", length, where);
        return text.insert(where, "\"" + std::string(length, 'x') + "\"");
      }
      case 4: {
        // The section keeps its name and is given a value of the wrong kind, or of the right one.
        static const std::vector<std::string> values = {"3", "\"s\"", "[1]", "null", "true", R"({"k":3})"};
        const std::string& value = values[size_t(below(int(values.size())))];
        // `colon` is the index of the section's colon. A failed find gives npos, which plus 1
        // wraps to 0, and another kind of damage is drawn instead.
        const size_t colon = lines[line].find("\":") + 1;
        if (colon == 0) return damage(text, what);
        // The line's last character is put back after the new value: "common":{"a":true}, becomes
        // "common":3, with its comma.
        const std::string changed = lines[line].substr(0, colon + 1) + value + lines[line].back();
        what += fmt::format("line {} became {}; ", line, changed);
        return replaceLine(lines, line, changed);
      }
      case 5: {
        std::string bytes;
        for (int count = 1 + below(8); count > 0; --count) bytes += char(below(256));
        const size_t where = at(text);
        what += fmt::format("{} bytes put in at {}; ", bytes.size(), where);
        return text.insert(where, bytes);
      }
      case 6: {
        // erase() stops at the end of the text, so fewer bytes may go than the message says.
        const size_t from = at(text), length = size_t(below(40));
        what += fmt::format("{} bytes taken out at {}; ", length, from);
        return text.erase(from, length);
      }
      default: {
        // The line written over is lost with its section, while the copied one now occurs twice.
        // If both draws agree, the text stays as it was.
        const size_t other = size_t(below(int(lines.size())));
        what += fmt::format("line {} written again as line {}; ", line, other);
        return replaceLine(lines, other, lines[line]);
      }
    }
  }

 private:
  static std::string replaceLine(const std::vector<std::string>& lines, size_t index,
                                 const std::string& line) {
    std::string text;
    for (size_t at = 0; at < lines.size(); ++at)
      text += (at > 0 ? "\n" : "") + (at == index ? line : lines[at]);
    return text;
  }

  // All choices of a case come from this one sequence, so a draw added, dropped or moved changes
  // what the later ones give for the same seed.
  std::mt19937_64 draws_;
};

class StoreFuzz : public testing::Test {
 protected:
  StoreFuzz() {
    journal_.listen([this](std::string_view event, std::string_view value) {
      if (event == "error") errors_.emplace_back(value);
    });
  }

  engine::Path file(std::string_view suffix = "") const {
    return folder_.path() / ("store.json" + std::string(suffix));
  }

  // What the store gives for each entry of `section`, as the game asks for it.
  static void expectRead(Store& store, const std::string& name, const json& section, const std::string& why) {
    store.setCommon(name == "common");
    // "module:b" gives "b". "common" has no colon, so npos + 1 wraps to 0 and the whole name is
    // passed, without effect while the common section is chosen.
    store.setModule(name.substr(name.find(':') + 1));
    for (const auto& [key, value] : section.items()) {
      // Each entry is asked for both ways: getBool may be true for a JSON true alone, and getTable
      // must give null for what is neither table nor list.
      EXPECT_EQ(store.getBool(key), value == true) << why << name << "/" << key;
      EXPECT_EQ(store.getTable(key), value.is_structured() ? value : json()) << why << name << "/" << key;
    }
  }

  drive::ScratchFolder folder_;
  engine::Journal journal_;
  std::vector<std::string> errors_;
};

// Every section that the damage did not touch is kept, a damaged file is set aside whole, and what the
// store then writes reads back whole.
TEST_F(StoreFuzz, DamagedFilesKeepEveryUntouchedSectionAndAreSetAside) {
  const int cases = fuzzCases();
  int failed = 0, round = 0;
  // An expectation that holds records no part in the result, so a count that grew means a failure.
  const auto faults = [] {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
  };
  for (; round < cases && failed < 10; ++round) {
    const int faultsBefore = faults();
    errors_.clear();
    Damage damage{uint64_t(round)};
    // Copies set aside in an earlier round must go, or the checks for ".damaged" would find them.
    std::filesystem::remove_all(folder_.path());
    std::filesystem::create_directories(folder_.path());
    json sections = damage.sections();
    // Clearing this extra section makes the store save, which brings the file into the store's own
    // layout before it is damaged. Generated modules have names of one letter, so none is called
    // "probe".
    sections["module:probe"] = {{"probe", true}};
    engine::writeFile(file(), sections.dump());
    Store(folder_.path(), journal_).clearModuleUStore("probe");
    sections.erase("module:probe");
    const std::string whole = engine::readFile(file()).value();
    const std::vector<std::string> wholeLines = linesOf(whole);

    std::string what = fmt::format("case {}: ", round);
    std::string damaged = damage.damage(whole, what);
    if (damage.below(4) == 0) damaged = damage.damage(damaged, what);
    engine::writeFile(file(), damaged);

    // Nothing is expected of a section that a long insertion pushed past the first kLargest bytes.
    const std::string seen = damaged.substr(0, Store::kLargest);
    const std::vector<std::string> seenLines = linesOf(seen);
    json untouched = json::object();
    for (const auto& [name, section] : sections.items()) {
      const std::string key = json(name).dump() + ":";
      // A section's line begins with its name, or has the root's opening brace before it on the
      // first line, hence position 0 or 1.
      const auto line =
          std::ranges::find_if(wholeLines, [&key](const std::string& text) { return text.find(key) <= 1; });
      // The section must still have its whole line, and its name must occur once: with a second
      // one, that one's value might count instead.
      if (std::ranges::find(seenLines, *line) != seenLines.end() && occurrences(seen, key) == 1)
        untouched[name] = section;
    }
    int depth = 0;
    bool tables = true;
    json read = parse(damaged, depth, tables);
    const bool valid =
        damaged.size() <= Store::kLargest && read.is_object() && depth <= Store::kDeepest && tables;

    {
      Store store(folder_.path(), journal_);
      for (const auto& [name, section] : untouched.items()) expectRead(store, name, section, what);
      if (valid) {
        // The game has no way to a section of another name.
        for (const auto& [name, section] : read.items()) {
          if (name == "common" || name.starts_with("module:")) expectRead(store, name, section, what);
        }
      }
      EXPECT_EQ(std::filesystem::exists(file(".damaged")), !valid) << what;
      // The limit is raised because the damaged file may itself exceed kLargest. Comparing inside
      // EXPECT_TRUE keeps both texts out of a failure's message.
      if (!valid) {
        EXPECT_TRUE(engine::readFile(file(".damaged"), Store::kLargest * 2) == damaged) << what;
      }
      store.setCommon(false);
      store.setModule("probe");
      store.setBool("after", true);
    }
    Store again(folder_.path(), journal_);
    // What the first store saved must open as valid, without a further copy being set aside.
    EXPECT_FALSE(std::filesystem::exists(file(valid ? ".damaged" : ".damaged-2"))) << what;
    for (const auto& [name, section] : untouched.items()) expectRead(again, name, section, what);
    expectRead(again, "module:probe", {{"after", true}}, what);
    EXPECT_TRUE(errors_.empty()) << what << errors_.front();
    // Adds at most one per case, however many expectations failed in it.
    failed += faults() > faultsBefore;
  }
  std::cout << round << " cases, " << failed << " failed\n";
}

}  // namespace
}  // namespace zq
