#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake::sound {

/// A mistake in a sound's source text. Whoever knows the file and line adds them: the text read ends with the
/// recipe, and `left` counts the characters that follow the mistake in it, if it is known where it lies.
struct RecipeError : std::runtime_error {
  explicit RecipeError(const std::string& what, std::size_t left = std::string::npos)
      : runtime_error(what), left(left) {}
  std::size_t left;
};

/// A parsed recipe with its kit words spelled out; see docs/sounds.md.
struct Recipe {
  enum class Kind { source, mix, sequence, filter };

  Kind kind = Kind::mix;
  std::string word = {};  ///< Of a source: what makes the sound.
  std::string text = {};  ///< A source's quoted text, or a filter's sox effects.
  std::map<std::string, std::string> settings = {};
  std::vector<Recipe> parts = {};

  /// Equal for two recipes only if they make the same sound.
  std::string fingerprint() const;
  /// Whether a voice source (`say`, `vocal`) is among its parts, which the owner's speaker changes.
  bool speaks() const;
};

/// Named recipes with parameters, which other recipes use as words.
class Kit {
 public:
  /// Adds `name parameter=default ... : recipe`.
  void define(std::string_view definition);
  Recipe parse(std::string_view recipe) const;

 private:
  class Parser;
  struct Word {
    std::map<std::string, std::string> defaults;
    std::string body;
  };
  std::map<std::string, Word> words_;
};

/// Throws unless the whole of `text` is a number.
double toNumber(const std::string& text);

}  // namespace bake::sound
