/*
 * Turns recipe text into a tree of Recipe nodes by recursive descent, and keeps the words that
 * recipes can call. Parsing methods eat the front of one shared view, so the length still unread
 * doubles as the position given with a fault. A kit word is replaced on the spot by its body,
 * parsed afresh with the call's arguments, which leaves just sources and groups in the tree. A
 * word must be defined before a recipe that uses it is parsed.
 */
#include "bake/sound/recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "bake/lines.h"
#include "bake/sound/midi.h"

namespace bake::sound {
namespace {

using Settings = std::map<std::string, std::string>;

// A value that holds any of these, such as a list with spaces, must be quoted; signs and decimal
// points need no quotes.
constexpr std::string_view kWordEnds = " \t()+>|=:\"";

bool isSourceWord(const std::string& word) {
  return word == "tone" || word == "noise" || word == "say" || word == "vocal" || word == "sox" ||
         word == "rest" || isInstrument(word);
}

Recipe group(Recipe::Kind kind, std::vector<Recipe> parts) {
  return {.kind = kind, .parts = std::move(parts)};
}

}  // namespace

/// recipe = sequence {"|" sox effects};  sequence = mix {">" mix};  mix = term {"+" term};
/// term = (word ["text"] | "(" recipe ")") {key "=" value}
class Kit::Parser {
 public:
  /// A parser of a kit word's body takes the place of its call, `callLeft` characters from the end of the
  /// recipe, for the faults that it finds.
  Parser(const Kit& kit, std::string_view text, Settings arguments = {},
         std::size_t callLeft = std::string::npos)
      : kit_(kit), rest_(text), arguments_(std::move(arguments)), callLeft_(callLeft) {}

  Recipe wholeRecipe() {
    Recipe result = recipe();
    if (peek() != '\0') fail("expected +, > or |");
    return result;
  }

  std::pair<std::string, Word> definition() {
    const std::string name = word();
    Settings defaults = settings();
    expect(':');
    return {name, {.defaults = std::move(defaults), .body = std::string(rest_)}};
  }

 private:
  Recipe recipe() {
    Recipe result = list(Recipe::Kind::sequence, '>',
                         [this] { return list(Recipe::Kind::mix, '+', [this] { return term(); }); });
    // Each further filter wraps the one before, so in `a | x | y` the outer node is y and x is
    // applied first.
    while (take('|')) {
      result = group(Recipe::Kind::filter, {std::move(result)});
      result.text = takeUntil("|)");
    }
    return result;
  }

  template <class Part>
  Recipe list(Recipe::Kind kind, char joint, Part part) {
    std::vector<Recipe> parts{part()};
    while (take(joint)) parts.push_back(part());
    // A lone part comes back unwrapped: `a + b > c` gives a sequence of a mix and c, while a plain
    // `a` stays a source.
    return parts.size() == 1 ? std::move(parts.front()) : group(kind, std::move(parts));
  }

  Recipe term() {
    if (take('(')) {
      // The extra group, even round a single part, gives the settings after the bracket a node of
      // their own, apart from those inside.
      Recipe result = group(Recipe::Kind::mix, {recipe()});
      expect(')');
      result.settings = settings();
      return result;
    }
    // Skips blanks first, so that the position noted is that of the word itself.
    peek();
    const std::size_t at = left();
    Recipe source{.kind = Recipe::Kind::source, .word = word()};
    if (peek() == '"' || peek() == '$') source.text = value();
    source.settings = settings();
    if (isSourceWord(source.word)) return source;
    const auto found = kit_.words_.find(source.word);
    if (found == kit_.words_.end()) throw RecipeError("unknown sound \"" + source.word + '"', at);
    return expand(found->second, std::move(source), at);
  }

  /// The settings that the word does not take as parameters apply to its result.
  Recipe expand(const Word& kitWord, Recipe call, std::size_t at) const {
    Settings arguments = kitWord.defaults;
    if (!call.text.empty()) {
      if (!arguments.contains("text")) throw RecipeError(call.word + " takes no text", at);
      arguments["text"] = call.text;
    }
    // Given `beep p=440 : tone $p`, the call `beep p=880 gain=-3` takes p out as an argument and
    // leaves gain for the group around the tone. A `text=` setting replaces the quoted text here,
    // as it is read later.
    for (auto& [name, argument] : arguments) {
      if (const auto given = call.settings.extract(name)) argument = given.mapped();
    }
    Recipe result = group(Recipe::Kind::mix, {Parser(kit_, kitWord.body, arguments, at).wholeRecipe()});
    result.settings = std::move(call.settings);
    return result;
  }

  Settings settings() {
    Settings result;
    while (std::isalpha(static_cast<unsigned char>(peek())) != 0) {
      const std::string key = word();
      if (!take('=')) fail("expected = after \"" + key + "\", or +, > or | before it");
      // emplace keeps the first value and reports the clash, so a repeated key is an error and not
      // an override.
      if (!result.emplace(key, value()).second) fail(key + " is set twice");
    }
    return result;
  }

  std::string value() {
    if (take('"')) {
      std::string text = takeUntil("\"");
      expect('"');
      return text;
    }
    if (!take('$')) return word();
    const std::string name = word();
    // Arguments are empty outside a kit word's body, so a parameter's default cannot refer to
    // another parameter.
    if (!arguments_.contains(name)) fail("there is no parameter $" + name);
    return arguments_.at(name);
  }

  std::string word() {
    peek();
    std::string result = takeUntil(kWordEnds);
    if (result.empty()) fail("expected a word");
    return result;
  }

  std::string takeUntil(std::string_view ends) {
    std::string result(rest_.substr(0, rest_.find_first_of(ends)));
    rest_.remove_prefix(result.size());
    return result;
  }

  char peek() {
    // When only blanks remain, the search yields npos and the minimum clears the whole view.
    rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(" \t")));
    return rest_.empty() ? '\0' : rest_.front();
  }

  bool take(char sign) {
    if (peek() != sign) return false;
    rest_.remove_prefix(1);
    return true;
  }

  void expect(char sign) {
    if (!take(sign)) fail(std::string("expected ") + sign);
  }

  [[noreturn]] void fail(const std::string& what) const {
    throw RecipeError(what + (rest_.empty() ? " at the end" : " at: " + std::string(rest_.substr(0, 30))),
                      left());
  }

  std::size_t left() const { return callLeft_ == std::string::npos ? rest_.size() : callLeft_; }

  const Kit& kit_;
  std::string_view rest_;
  Settings arguments_;
  std::size_t callLeft_;
};

void Kit::define(std::string_view definition) {
  auto [name, word] = Parser(*this, definition).definition();
  // Source words are matched before kit words, so a kit word of the same name could never be
  // reached.
  if (words_.contains(name) || isSourceWord(name)) throw RecipeError("the word " + name + " is taken");
  // Parsing it now also proves that it uses only earlier words, so it cannot expand for ever.
  Parser(*this, word.body, word.defaults).wholeRecipe();
  words_.emplace(name, std::move(word));
}

Recipe Kit::parse(std::string_view recipe) const { return Parser(*this, recipe).wholeRecipe(); }

// Settings come in key order, so their order in the text makes no difference: `tone "440" len=1`
// gives `(0tone"440"len="1")`. Kit words are already expanded, so a change to a word's body shows
// here too.
std::string Recipe::fingerprint() const {
  std::string result = "(" + std::to_string(static_cast<int>(kind)) + word + '"' + text + '"';
  for (const auto& [key, value] : settings) result += fmt::format("{}=\"{}\"", key, value);
  for (const Recipe& part : parts) result += part.fingerprint();
  return result + ")";
}

bool Recipe::speaks() const {
  return word == "say" || word == "vocal" || std::ranges::any_of(parts, &Recipe::speaks);
}

double toNumber(const std::string& text) {
  if (const auto number = parseNumber(text)) return *number;
  throw RecipeError('"' + text + "\" is not a number");
}

}  // namespace bake::sound
