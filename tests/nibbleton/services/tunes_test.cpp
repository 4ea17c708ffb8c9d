// Every chain has a tune of its own: one that shares metre, key and lead instrument with another, or the
// figure of its chords, bass and drums, sounds like it.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

namespace nibbleton {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

struct Tune {
  std::string name;
  /// "M", "K", "program", "gchord" and "drum" (its rhythm), the first of each.
  std::map<std::string, std::string> fields;
};

std::vector<Tune> tunes() {
  static const std::regex field(R"(^(M|K):\s*(\S+)|^%%MIDI (program|gchord|drum) +(\S+))");
  std::vector<Tune> found;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(PROJECT_SOURCE) / "assets")) {
    if (entry.path().extension() != ".abc") continue;
    Tune tune{entry.path().parent_path().filename().string() + "/" + entry.path().stem().string(), {}};
    std::ifstream in(entry.path());
    std::smatch parts;
    for (std::string line; std::getline(in, line);) {
      if (!std::regex_search(line, parts, field)) continue;
      // The first program is the melody's: the second voice is a counter-melody.
      tune.fields.try_emplace(parts[1].matched ? parts[1] : parts[3], parts[1].matched ? parts[2] : parts[4]);
    }
    found.push_back(tune);
  }
  return found;
}

TEST(Tunes, EachHasChordsAndDrumsAndNoTwoShareTheirSoundOrTheirFigure) {
  const auto all = tunes();
  ASSERT_EQ(all.size(), 12u);
  std::vector<std::string> incomplete, alike;
  for (const Tune& tune : all) {
    for (const char* key : {"M", "K", "program", "gchord", "drum"}) {
      if (!tune.fields.contains(key)) incomplete.push_back(tune.name + " " + key);
    }
  }
  const auto same = [](const Tune& a, const Tune& b, std::initializer_list<const char*> keys) {
    return std::ranges::all_of(keys, [&](const char* key) { return a.fields.at(key) == b.fields.at(key); });
  };
  ASSERT_THAT(incomplete, IsEmpty()) << "every tune needs a metre, a key, a lead, chords and drums";
  for (size_t i = 0; i < all.size(); ++i) {
    for (size_t j = i + 1; j < all.size(); ++j) {
      const std::string pair = all[i].name + " and " + all[j].name;
      if (same(all[i], all[j], {"M", "K", "program"})) alike.push_back(pair + ": metre, key and lead");
      if (same(all[i], all[j], {"gchord"}) || same(all[i], all[j], {"drum"})) {
        alike.push_back(pair + ": accompaniment");
      }
    }
  }
  EXPECT_THAT(alike, IsEmpty());
}

}  // namespace
}  // namespace nibbleton
