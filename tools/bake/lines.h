#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/source.h"

namespace bake {

/// One line of a text format, read word by word. Whatever is missing or malformed throws an Error that names
/// the line; `what` says in that message what was expected.
class Line {
 public:
  Line(Where where, std::string_view text);

  const Where& where() const { return where_; }
  /// The number of leading spaces.
  int indent() const { return indent_; }
  bool atEnd() const { return next_ == words_.size(); }
  /// The next word without taking it; empty at the end.
  std::string_view peek() const;
  bool nextIsNumber() const;

  /// Takes the next word if it is `word`.
  bool accept(std::string_view word);
  std::string word(std::string_view what = "a word");
  double number(std::string_view what = "a number");
  int integer(std::string_view what = "a whole number");
  /// Takes all the words that are left.
  std::vector<std::string> restWords();
  /// The same, joined by single spaces.
  std::string rest();
  void expectEnd() const;

  [[noreturn]] void fail(const std::string& message) const;

 private:
  [[noreturn]] void failExpecting(std::string_view what) const;

  Where where_;
  int indent_ = 0;
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

/// The lines of a source that hold words. Spaces part words and double quotes join them; a "#" that stands
/// first on its line or alone begins a comment, so "#ff0000" after a keyword is a word.
std::vector<Line> readLines(const Source& source);

/// Nothing unless the whole of `text` is a finite number.
std::optional<double> parseNumber(std::string_view text);

/// The non-empty pieces of `text` between any of the `separators`.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

}  // namespace bake
