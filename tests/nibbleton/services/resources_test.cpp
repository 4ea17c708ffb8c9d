// What the assets declare against what the code names: every baked resource is named somewhere, every name
// that the code spells out is baked, and every sound row is played and sounds like no other.

#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "engine/skeleton/armature.h"
#include "host/locations.h"

namespace nibbleton {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

const fs::path kSource = PROJECT_SOURCE;

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// The text of a source file without its comments and includes, so that only names in the code count.
std::string code(const std::string& text) {
  std::string kept;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 8, "#include") == 0 || text.compare(i, 2, "//") == 0) {
      i = std::min(text.find('\n', i), text.size()) - 1;
    } else if (text[i] == '"' || (text[i] == '\'' && (i == 0 || !std::isalnum(text[i - 1])))) {
      const char quote = text[i];
      kept += text[i];
      while (++i < text.size() && text[i] != quote) {
        if (text[i] == '\\') kept += text[i++];
        kept += text[i];
      }
      kept += quote;
    } else if (text.compare(i, 2, "/*") == 0) {
      i = std::min(text.find("*/", i), text.size()) + 1;
    } else {
      kept += text[i];
    }
  }
  return kept;
}

struct SourceFile {
  fs::path path;  // From src/.
  std::string text;
  std::string code;
};

const std::vector<SourceFile>& sources() {
  static const std::vector<SourceFile> files = [] {
    std::vector<SourceFile> found;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "src")) {
      const auto ending = entry.path().extension();
      if (ending == ".cpp" || ending == ".h" || ending == ".in") {
        std::string text = contents(entry.path());
        found.push_back({fs::relative(entry.path(), kSource / "src"), text, code(text)});
      }
    }
    return found;
  }();
  return files;
}

// Resources.

/// Where a baked file stands, as the code may name it: from the top of its tree, from the folders that the
/// engine puts in front of a name, and without its ending, as a rig is named.
std::vector<std::string> namesOf(const std::string& path) {
  std::vector<std::string> names{path, "res/" + path};
  for (const std::string folder : {"img/x2/", "i18n/", "lang/"}) {
    if (path.starts_with(folder)) names.push_back(path.substr(folder.size()));
  }
  for (size_t i = 0, count = names.size(); i < count; ++i) {
    names.push_back(fs::path(names[i]).replace_extension().string());
  }
  return names;
}

/// The package's tree and the shell's, but for the sounds, which their rows account for.
std::map<std::string, fs::path> bakedResources() {
  const fs::path res = host::findResourceRoot() / "res";
  std::map<std::string, fs::path> baked;
  for (const fs::path& tree : {res, res / "subModules/nibbleton/res"}) {
    for (const char* folder : {"img", "lang", "music", "i18n/music"}) {
      if (!fs::is_directory(tree / folder)) continue;
      for (const auto& entry : fs::recursive_directory_iterator(tree / folder)) {
        if (entry.is_regular_file()) baked[fs::relative(entry.path(), tree).string()] = entry.path();
      }
    }
  }
  return baked;
}

/// A string that the code spells out, such as "jelly/fruit{}.png", "bone/pizza/ps" or "changeimg/". What a
/// format fills in stands for a piece of a name, or for folders too where the ending follows it. A piece with
/// a folder but no ending, or one that ends in "/" or "_", begins names.
class Mention {
 public:
  Mention(std::string text, fs::path file) : text_(std::move(text)), file_(std::move(file)) {
    hasEnding_ = std::regex_match(text_, std::regex(R"(.+\.(png|plist|json|mp3))"));
    isPrefix_ =
        text_.ends_with('/') || text_.ends_with('_') || (!hasEnding_ && text_.find('/') != std::string::npos);
    const size_t first = text_.find('{'), last = text_.rfind('}');
    if (first == std::string::npos) return;
    head_ = text_.substr(0, first);
    tail_ = text_.substr(last + 1);
    static const std::regex placeholder(R"(\{[^}]*\})"), special(R"([.^$|()\[\]*+?\\])");
    std::string pattern;
    std::sregex_token_iterator piece(text_.begin(), text_.end(), placeholder, {-1, 0}), end;
    for (; piece != end; ++piece) {
      const std::string part = *piece;
      if (!part.starts_with('{'))
        pattern += std::regex_replace(part, special, R"(\$&)");
      else
        pattern +=
            hasEnding_ && std::next(piece) != end && std::next(std::next(piece)) == end ? ".*" : "[^/]*";
    }
    pattern_ = std::regex(pattern + (isPrefix_ ? ".*" : ""));
  }

  const std::string& text() const { return text_; }
  const fs::path& file() const { return file_; }
  /// A name or a folder, not a piece such as a bone's prefix.
  bool namesAFile() const { return hasEnding_ || text_.ends_with('/'); }
  /// Whether `name` may be what the code makes of this, put after a folder that it holds elsewhere.
  bool mayEnd(const std::string& name) const { return !pattern_ && !isPrefix_ && name.ends_with(text_); }

  bool names(const std::string& name) const {
    if (!pattern_) return isPrefix_ ? name.starts_with(text_) : name == text_;
    if (!name.starts_with(head_) || (!isPrefix_ && !name.ends_with(tail_))) return false;
    return std::regex_match(name, *pattern_);
  }

 private:
  std::string text_;
  fs::path file_;
  bool hasEnding_, isPrefix_;
  std::string head_, tail_;
  std::optional<std::regex> pattern_;
};

// The tops of the trees, which a name is put after.
const std::set<std::string> kTops{"/",        "img/x2/",  "effect/",       "res/img/x2",
                                  "res/i18n", "res/lang", "res/subModules"};

/// Each rig's file as the game names it, "bone/jelly/gd_sg1", by its stem, which the typed names hold.
std::map<std::string, std::string> rigFiles() {
  std::map<std::string, std::string> files;
  for (const auto& folder : fs::directory_iterator(kSource / "assets")) {
    if (!folder.is_directory()) continue;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".rig")
        files[entry.path().stem()] =
            "bone/" + folder.path().filename().string() + "/" + entry.path().stem().string();
    }
  }
  return files;
}

/// The paths of the typed picture names that the baker made, by name.
std::multimap<std::string, std::string> pictureNames() {
  static const std::regex constant(R"re(PictureName (\w+)\{"([^"]+)"\})re");
  std::multimap<std::string, std::string> paths;
  for (const auto& entry : fs::directory_iterator(host::findResourceRoot() / "rig_names/names")) {
    const std::string text = contents(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it)
      paths.emplace((*it)[1], (*it)[2]);
  }
  return paths;
}

std::vector<Mention> mentions() {
  static const std::regex literal(R"re("([A-Za-z0-9_{}:./-]+)")re"), rig(R"(\brig::([A-Za-z0-9_]+))"),
      picture(R"(\bpictures::([A-Za-z0-9_]+))");
  static const auto rigs = rigFiles();
  static const auto pictures = pictureNames();
  std::vector<Mention> found;
  for (const SourceFile& file : sources()) {
    for (std::sregex_iterator it(file.code.begin(), file.code.end(), rig), end; it != end; ++it) {
      if (rigs.contains((*it)[1])) found.emplace_back(rigs.at((*it)[1]), file.path);
    }
    // A name may stand for a picture of each owner; a misspelt one does not compile.
    for (std::sregex_iterator it(file.code.begin(), file.code.end(), picture), end; it != end; ++it) {
      const auto [first, last] = pictures.equal_range((*it)[1]);
      for (auto path = first; path != last; ++path) found.emplace_back(path->second, file.path);
    }
    for (std::sregex_iterator it(file.code.begin(), file.code.end(), literal), end; it != end; ++it) {
      const std::string text = (*it)[1];
      // Names and pieces of names, but not what would stand for all: a name that a format makes wholly, or
      // the folders that the engine puts in front of every name.
      if (text.find_first_of("/._") == std::string::npos || text.starts_with('{') || kTops.contains(text))
        continue;
      found.emplace_back(text, file.path);
    }
  }
  return found;
}

/// The pictures that particles and other baked descriptions name inside them.
std::set<std::string> namedInsideBaked(const std::map<std::string, fs::path>& baked) {
  static const std::regex name(R"([A-Za-z0-9_/.-]+\.png)");
  std::set<std::string> named;
  for (const auto& [path, file] : baked) {
    if (!path.ends_with(".plist") && !path.ends_with(".json")) continue;
    const std::string text = contents(file);
    for (std::sregex_iterator it(text.begin(), text.end(), name), end; it != end; ++it)
      named.insert(it->str());
  }
  return named;
}

// Files that the game writes itself: the finale's photo, the pizza's pile and the store.
const std::set<std::string> kWritten{"photo.png", "photo1.png", "store.json"};

TEST(Resources, EveryBakedOneIsNamedAndEveryNamedOneIsBaked) {
  const auto baked = bakedResources();
  const auto spelt = mentions();
  const auto inside = namedInsideBaked(baked);
  ASSERT_GT(baked.size(), 500u);

  std::vector<std::string> unused;
  std::set<std::string> tails;  // What a folder that the code holds elsewhere may be followed by.
  for (const auto& [path, file] : baked) {
    bool named = false;
    for (const std::string& name : namesOf(path)) {
      named = named || inside.contains(name) ||
              std::any_of(spelt.begin(), spelt.end(),
                          [&](const Mention& mention) { return mention.names(name); });
      for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1))
        tails.insert(name.substr(slash + 1));
    }
    if (!named) unused.push_back(path);
  }
  EXPECT_THAT(unused, IsEmpty()) << "baked, but named neither by the code nor by another resource";

  std::vector<std::string> missing;
  for (const Mention& mention : spelt) {
    if (!mention.namesAFile() || mention.text().starts_with("effect/") || kWritten.contains(mention.text()))
      continue;
    const auto isNamed = [&](const std::string& name) { return mention.names(name) || mention.mayEnd(name); };
    bool found = std::any_of(tails.begin(), tails.end(), isNamed);
    for (auto it = baked.begin(); !found && it != baked.end(); ++it) {
      const auto names = namesOf(it->first);
      found = std::any_of(names.begin(), names.end(), isNamed);
    }
    if (!found) missing.push_back(mention.file().string() + ": " + mention.text());
  }
  EXPECT_THAT(missing, IsEmpty()) << "named by the code, but not baked";
}

// Moments that the game times in seconds, each within a frame of the event that its rig marks there, so that
// a move redrawn round them cannot drift from the game.
TEST(Resources, TimedMomentsFallOnTheirRigsEvents) {
  const struct {
    const char* rig;
    const char* move;
    const char* event;
    engine::Seconds time;
    bool beforeTheEnd = false;
  } cases[] = {
      {"bread/miaobao_guge", "mb_shouqi", "hide", 0.4},
      {"pizza/ps", "ps1_reng", "fling", 0.5},
      {"jelly/gd_sg1", "gd_sgzuo1", "touchdown", 0.2, true},
      {"jelly/gd_sg1", "gd_sgzuo2", "touchdown", 0.2, true},
      {"lollipop/bbt_dh", "bbt_zou", "setOff", 0.25},
      {"lollipop/bbt_dh", "bbt_zou", "land", 0.15, true},
      {"lollipop/bbt_dh", "bbtcz_zou", "setOff", 0.25},
      {"lollipop/bbt_dh", "bbtcz_zou", "land", 0.15, true},
  };
  const fs::path bones = host::findResourceRoot() / "res/subModules/nibbleton/res/img/x2/bone";
  for (const auto& [rig, name, event, time, beforeTheEnd] : cases) {
    const auto armature = engine::Armature::parse(contents(bones / (std::string(rig) + ".json")));
    const auto& move = armature.moves.at(name);
    ASSERT_TRUE(move.events.contains(event)) << name << " " << event;
    const double frame = beforeTheEnd ? move.frames - time * engine::kMoveFps : time * engine::kMoveFps;
    EXPECT_NEAR(move.events.find(event)->second, frame, 1) << name << " " << event;
  }
}

// Sounds.

struct Row {
  std::string owner;  ///< The folder in assets/.
  std::string kind;   ///< "fx" or "voice".
  std::string id;
  std::string name;
};

std::vector<Row> soundRows() {
  static const std::regex row(
      R"(([A-Za-z0-9_]+) +([a-z][A-Za-z0-9]*)( +loop| +solo| +praise)?( +voice)? *:.*)");
  std::vector<Row> rows;
  for (const auto& folder : fs::directory_iterator(kSource / "assets")) {
    for (const auto& [file, kind] : {std::pair{"sounds.fx", "fx"}, {"narration.voice", "voice"}}) {
      std::istringstream lines(contents(folder.path() / file));
      std::smatch parts;
      for (std::string line; std::getline(lines, line);) {
        if (std::regex_match(line, parts, row) && parts[1] != "let")
          rows.push_back({folder.path().filename().string(), kind, parts[1], parts[2]});
      }
    }
  }
  return rows;
}

/// The owner whose rows a file sees before the common ones, if any.
std::string ownerSeenBy(const SourceFile& file) {
  const auto folders = std::vector(file.path.begin(), file.path.end());
  if (folders[0] == "shell") return "shell";
  if (folders.size() > 3 && folders[1] == "chains") return folders[2].string();
  static const std::regex header(R"(#include "sounds/([a-z]+)\.h")");
  std::smatch owner;
  return std::regex_search(file.text, owner, header) && owner[1] != "common" ? owner[1].str() : "";
}

/// The rows that the code plays, as "owner kind name".
std::set<std::string> rowsPlayed(const std::vector<Row>& rows) {
  std::set<std::string> declared;
  for (const Row& row : rows) declared.insert(row.owner + " " + row.kind + " " + row.name);
  static const std::regex use(R"((nibbleton::)?\b(fx|voice)::([A-Za-z0-9_]+))");
  std::set<std::string> played;
  for (const SourceFile& file : sources()) {
    const std::string owner = ownerSeenBy(file) + " ";
    for (std::sregex_iterator it(file.code.begin(), file.code.end(), use), end; it != end; ++it) {
      const std::string what = (*it)[2].str() + " " + (*it)[3].str();
      const std::string mine = owner + what;
      played.insert(!(*it)[1].matched && declared.contains(mine) ? mine : "common " + what);
    }
  }
  return played;
}

// Rows that the catalogues hold though nothing plays them: the cookies' names and the lollipops' numbers,
// which no scene speaks, and effects that their scenes go without.
const std::set<std::string> kHeldUnplayed{
    "shell fx ding",
    "shell voice hello",
    "common fx playKey",
    "common fx arrive",
    "common voice cookieName",
    "jelly fx slide",
    "jelly fx think",
    "jelly fx hopDown",
    "jelly fx giggle",
    "cookies fx squeeze",
    "cookies voice cookie",
    "lollipop voice number",
    "doughnut fx trainWhistle",
    "bread fx crumbs",
    "bread fx toastReady",
};

TEST(Resources, EverySoundRowIsPlayedUnlessOnlyHeld) {
  const auto rows = soundRows();
  ASSERT_GT(rows.size(), 400u);
  const auto played = rowsPlayed(rows);
  std::set<std::string> unplayed, heldButPlayed;
  for (const Row& row : rows) {
    const std::string key = row.owner + " " + row.kind + " " + row.name;
    if (!played.contains(key) && !kHeldUnplayed.contains(key)) unplayed.insert(key);
    if (played.contains(key) && kHeldUnplayed.contains(key)) heldButPlayed.insert(key);
  }
  EXPECT_THAT(unplayed, IsEmpty());
  EXPECT_THAT(heldButPlayed, IsEmpty()) << "played after all: take them off the list";
}

TEST(Resources, EverySoundRowHasAFileOfItsOwn) {
  const fs::path res = host::findResourceRoot() / "res";
  std::map<std::string, fs::path> files;  // By id.
  for (const fs::path& folder : {res / "effect", res / "subModules/nibbleton/res/i18n/effect"}) {
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().stem()] = entry.path();
  }
  std::set<std::string> rowless;
  for (const auto& [id, file] : files) rowless.insert(id);
  std::vector<std::string> fileless;
  std::map<std::string, std::vector<std::string>> bySound;
  for (const Row& row : soundRows()) {
    rowless.erase(row.id);
    if (!files.contains(row.id)) {
      fileless.push_back(row.id);
    } else {
      bySound[contents(files[row.id])].push_back(row.owner + " " + row.id);
    }
  }
  EXPECT_THAT(rowless, IsEmpty());
  EXPECT_THAT(fileless, IsEmpty());
  std::vector<std::vector<std::string>> alike;
  for (const auto& [sound, ids] : bySound) {
    if (ids.size() > 1) alike.push_back(ids);
  }
  EXPECT_THAT(alike, IsEmpty()) << "rows that sound exactly alike";
}

}  // namespace
}  // namespace nibbleton
