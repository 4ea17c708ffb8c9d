/*
 * Turns the text sources of effects, narration and music into bake jobs. Planning only reads text:
 * each job gets an output path, a recipe string that stands for all that shapes its sound, and a
 * closure that later makes the sound in a Studio on the workbench it is given. Effects and
 * narration yield one job for each row, while a tune is one job for its whole source. The
 * comparison at the end goes the other way: it decodes effects that are already baked and ranks
 * pairs of them by likeness.
 */
#include "bake/sound/sound_bakers.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <regex>
#include <thread>

#include "bake/lines.h"
#include "bake/sound/likeness.h"
#include "bake/sound/performer.h"

namespace bake {
namespace {

using namespace sound;

// Shared by effects and music, so raising it for one touches the other as well.
constexpr int kVersion = 47;
/// The narrator's own, so that a change to its voice bakes no effect again. Apart from every number that
/// kVersion has had.
constexpr int kNarrationVersion = 103;
constexpr auto kKitPath = "common/sounds.kit";
constexpr std::string_view kLet = "let ";
constexpr std::string_view kSpeaker = "speaker ";

struct Statement {
  Where where;
  std::string text;
  // Refers to the element that forEachStatement is visiting, so a handler must copy what it keeps.
  const bake::Statement& read;  ///< Which knows the line of each word.
};

/// Each statement of a sound source, in which an indented line continues the one above. A fault in a recipe,
/// which ends its statement, names the line that holds it.
template <class Handler>
void forEachStatement(const Source& source, Handler handle) {
  for (const bake::Statement& statement : statementsOf(source, {.indentContinues = true})) {
    const std::string& text = statement.text();
    try {
      handle(Statement{statement.where(), text, statement});
    } catch (const RecipeError& error) {
      // What is left unread gives the place of the fault: 12 characters left of 40 point at offset
      // 28. The clamp keeps a larger count from wrapping below zero; it then points at the start.
      throw Error(statement.where(text.size() - std::min(error.left, text.size())), error.what());
    }
  }
}

struct Row {
  std::string id;
  std::string flag;
  std::string body;
};

/// cmake/sound_rows.cmake reads the same heads.
Row readRow(const Statement& statement, const std::regex& head, const std::string& form) {
  std::smatch match;
  if (!std::regex_search(statement.text, match, head)) throw RecipeError("expected " + form);
  // A group that matched nothing gives an empty string, so a row without options has an empty
  // flag.
  return {.id = match[1], .flag = match[2], .body = match.suffix()};
}

/// `options` follow the name; their first group is the row's flag.
std::regex rowHead(const std::string& options) {
  // The name is matched but not captured, which leaves group 2 to the options. With the effects'
  // options, "pop1 pop loop : x" gives the id "pop1", the flag "loop" and the body "x".
  return std::regex("^([A-Za-z0-9_]+) +[a-z][A-Za-z0-9]*" + options + " *: *");
}

/// The package keeps its sounds in a folder that a launch record can replace with another language's.
std::string soundFile(const Source& source, const std::string& name) {
  return source.resource((source.owner() == "shell" ? "" : "i18n/") + name + ".mp3");
}

// Each statement of the kit comes here unchecked, so a kit may hold nothing but let statements.
void defineWord(Kit& kit, const Statement& statement) {
  if (!statement.text.starts_with(kLet)) throw RecipeError("expected let name parameter=default : recipe");
  kit.define(std::string_view(statement.text).substr(kLet.size()));
}

/// `speaker pitch=3 size=.8 breath=.2`: the voice of the rows below.
Speaker readSpeaker(const Statement& statement) {
  constexpr auto kForm = "speaker pitch=-24..24 size=.3..3 breath=-1..1";
  // Starts afresh, so a setting that the row leaves out returns to its default instead of staying
  // as the speaker row above had it.
  Speaker speaker;
  Line line(statement.read);
  for (line.word(); !line.atEnd();) {
    const auto [key, text] = line.setting(kForm);
    // NAN fails each comparison below, so text that is no number ends in the same error as a value
    // out of range.
    const double value = parseNumber(text).value_or(NAN);
    if (key == "pitch" && std::abs(value) <= 24) {
      speaker.pitch = value;
    } else if (key == "size" && value >= 0.3 && value <= 3) {
      speaker.size = value;
    } else if (key == "breath" && std::abs(value) <= 1) {
      speaker.breath = value;
    } else {
      line.fail(std::string("expected ") + kForm);
    }
  }
  return speaker;
}

// The speaker and the kit change as the statements go by, so the order of rows matters: each is
// parsed with the words defined so far and keeps the speaker in force at that point.
std::vector<Job> planEffects(const Source& source, const Source* kitSource) {
  Speaker speaker;
  // Only rows that speak are remade for another speaker.
  const auto voiceOf = [&](const Recipe& recipe) {
    return recipe.speaks() ? fmt::format(" {} {} {} ", speaker.pitch, speaker.size, speaker.breath) : "";
  };
  Kit kit;
  if (kitSource)
    forEachStatement(*kitSource, [&](const Statement& statement) { defineWord(kit, statement); });
  // Neither `solo` nor `voice` enters the recipe string, so adding one to a row leaves that string
  // as it was.
  const std::regex head = rowHead("(?: +(loop|solo))?(?: +voice)?");
  std::vector<Job> jobs;
  forEachStatement(source, [&](const Statement& statement) {
    if (statement.text.starts_with(kLet)) return defineWord(kit, statement);
    if (statement.text.starts_with(kSpeaker)) {
      speaker = readSpeaker(statement);
      return;
    }
    const Row row = readRow(statement, head, "id name [loop|solo] [voice] : recipe");
    const Recipe recipe = kit.parse(row.body);
    const bool loop = row.flag == "loop";
    // The string starts with "loop" or "once" because the same recipe is performed and encoded
    // differently for each.
    jobs.push_back({.where = statement.where,
                    .output = soundFile(source, "effect/" + row.id),
                    .recipe = (loop ? "loop" : "once") + voiceOf(recipe) + recipe.fingerprint(),
                    .make =
                        [=](const Workbench& bench) {
                          const Studio studio(bench);
                          const Wave wave = performEffect(recipe, loop, studio, speaker);
                          loop ? studio.encodeLoop(wave) : studio.encode(wave);
                        },
                    .cost = 0.2});
  });
  return jobs;
}

// The body is the spoken line itself, with no kit or speaker behind it. The output goes to the
// effect folder too, so an id must not repeat that of an effect of the same owner.
std::vector<Job> planNarration(const Source& source) {
  const std::regex head = rowHead("(?: +(praise))?");
  std::vector<Job> jobs;
  forEachStatement(source, [&](const Statement& statement) {
    const Row row = readRow(statement, head, "id name [praise] : The line.");
    const bool praise = row.flag == "praise";
    jobs.push_back({.where = statement.where,
                    .output = soundFile(source, "effect/" + row.id),
                    .recipe = (praise ? "praise " : "") + row.body,
                    .make =
                        [line = row.body, praise](const Workbench& bench) {
                          const Studio studio(bench);
                          studio.encode(performNarration(line, praise, studio));
                        },
                    .cost = 0.5});
  });
  return jobs;
}

// The job refers to the source instead of copying it, so the source must outlive the job.
std::vector<Job> planMusic(const Source& source) {
  return {{.where = source.at(),
           .output = soundFile(source, "music/" + source.stem()),
           .recipe = source.text,
           .make =
               [&source](const Workbench& bench) {
                 const Studio studio(bench);
                 // Two channels, since the tune's samples alternate between left and right.
                 studio.encodeLoop(performTune(source.text, studio), 2);
               },
           .cost = 3}};
}

struct Heard {
  std::string meaning;
  std::string id;
  Spectrogram spectrogram;
};

std::vector<Heard> hearEffects(const Assets& assets, const std::filesystem::path& tree,
                               const Workbench& bench, bool voicesOnly) {
  // Unlike rowHead, this captures the name as group 2 and `voice` as group 4. Statements that do
  // not fit, such as speaker rows, are passed over without an error.
  const std::regex head("^([A-Za-z0-9_]+) +([a-z][A-Za-z0-9]*)((?: +(?:loop|solo))?( +voice)?) *:");
  std::vector<Heard> heard;
  for (const Source* source : assets.endingIn(".fx")) {
    forEachStatement(*source, [&](const Statement& statement) {
      std::smatch match;
      if (statement.text.starts_with(kLet) || !std::regex_search(statement.text, match, head)) return;
      if (voicesOnly && !match[4].matched) return;
      const std::string id = match[1];
      // The path is made absolute because the command's other file name is relative to the bench's
      // folder. Each effect overwrites heard.f32, so the decoding has to run one at a time.
      bench.run({"sox", "-V1", std::filesystem::absolute(tree / soundFile(*source, "effect/" + id)).string(),
                 "-t", "f32", "-r", "44100", "-c", "1", "heard.f32"});
      const std::string bytes = readFile(bench.file("heard.f32"));
      // The division drops an incomplete float at the end, and the copy below takes only whole
      // ones.
      Wave wave{.samples = std::vector<float>(bytes.size() / sizeof(float))};
      std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
      // With the owner in front, rows of the same name in two sources of different owners still
      // count as different meanings.
      heard.push_back({source->owner() + "/" + match[2].str(), id, spectrogram(wave)});
    });
  }
  return heard;
}

}  // namespace

std::vector<Alike> mostAlikeEffects(const Assets& assets, const std::filesystem::path& tree,
                                    const Workbench& bench, unsigned threads, bool voicesOnly) {
  const std::vector<Heard> heard = hearEffects(assets, tree, bench, voicesOnly);
  // Each worker appends to a list of its own, so no lock is needed. Zero threads count as one.
  std::vector<std::vector<Alike>> found(std::max(threads, 1U));
  std::vector<std::jthread> workers;
  for (std::size_t worker = 0; worker < found.size(); ++worker) {
    workers.emplace_back([&, worker] {
      // Workers take rows in turn because early rows have more partners than late ones. With 3
      // workers and 7 rows, the first takes 0, 3 and 6, the second 1 and 4, the third 2 and 5.
      for (std::size_t i = worker; i < heard.size(); i += found.size()) {
        for (std::size_t j = i + 1; j < heard.size(); ++j) {
          if (heard[i].meaning == heard[j].meaning) continue;
          found[worker].push_back({.first = heard[i].id,
                                   .second = heard[j].id,
                                   .likeness = likeness(heard[i].spectrogram, heard[j].spectrogram)});
        }
      }
    });
  }
  // Destroying a jthread joins it, so all results are complete before they are gathered below.
  workers.clear();
  std::vector<Alike> all;
  for (auto& part : found) std::ranges::move(part, std::back_inserter(all));
  std::ranges::sort(all, std::ranges::greater(), &Alike::likeness);
  return all;
}

Baker effectBaker(const Assets& assets) {
  // The pointer may be null, in which case effects have only their own let words. The baker keeps
  // it, so the kit's source must outlive the baker.
  const Source* kit = assets.find(kKitPath);
  return {".fx", kVersion, [kit](const Source& source) { return planEffects(source, kit); }};
}

Baker narrationBaker() { return {".voice", kNarrationVersion, planNarration}; }
Baker musicBaker() { return {".abc", kVersion, planMusic}; }

}  // namespace bake
