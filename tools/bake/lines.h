#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/source.h"

namespace bake {

/// How a text format parts its lines into statements. Every format shares the rest: a "#" that stands first
/// on its line or alone begins a comment (so "#ff0000" after a keyword is a word), double quotes join words,
/// and "key=value" is a setting.
struct Layout {
  /// Whether an indented line continues the statement above it rather than beginning its own.
  bool indentContinues = false;
  /// A sign that parts statements on one line, outside quotes; none if '\0'.
  char separator = '\0';
};

/// One statement of a source without its comments: its lines joined by single spaces. It knows which line
/// each part of its text came from, so that a fault found anywhere in it names the right line.
class Statement {
 public:
  Statement(Where where, std::string text, int indent = 0);

  const Where& where() const { return where_; }
  const std::string& text() const { return text_; }
  /// The number of leading spaces of its first line.
  int indent() const { return indent_; }
  /// The line that holds `text()[offset]`.
  Where where(std::size_t offset) const;
  /// The same for a view into `text()`; the first line for any other text.
  Where where(std::string_view part) const;
  /// The same statement with other text, all of it on its first line.
  Statement withText(std::string text) const { return {where_, std::move(text), indent_}; }

  [[noreturn]] void fail(const std::string& message, std::string_view at = {}) const;

 private:
  friend std::vector<Statement> statementsOf(const Source& source, Layout layout);

  Where where_;
  std::string text_;
  int indent_ = 0;
  /// Where each continuation line begins in `text_`, and its number.
  std::vector<std::pair<std::size_t, int>> continued_;
};

/// The statements of a source, in order.
std::vector<Statement> statementsOf(const Source& source, Layout layout = {});

/// A statement read word by word. Spaces part words, and quotes join them either as a whole word or as the
/// value of a setting (tune="0 3"). Whatever is missing or malformed throws an Error that names the line;
/// `what` says in that message what was expected.
class Line {
 public:
  explicit Line(const Statement& statement);

  const Where& where() const { return where_; }
  /// The number of leading spaces.
  int indent() const { return indent_; }
  bool atEnd() const { return next_ == words_.size(); }
  /// The next word without taking it; empty at the end.
  std::string_view peek() const;
  bool nextIsNumber() const;
  /// Whether the next word is a "key=value" setting.
  bool nextIsSetting() const;

  /// Takes the next word if it is `word`.
  bool accept(std::string_view word);
  std::string word(std::string_view what = "a word");
  double number(std::string_view what = "a number");
  int integer(std::string_view what = "a whole number");
  /// Takes a "key=value" setting.
  std::pair<std::string, std::string> setting(std::string_view what = "key=value");
  /// Takes all the words that are left.
  std::vector<std::string> restWords();
  /// The same, joined by single spaces.
  std::string rest();
  void expectEnd() const;

  /// Names the line of the word last taken, or of the next one if none was.
  [[noreturn]] void fail(const std::string& message) const;

 private:
  [[noreturn]] void failExpecting(std::string_view what) const;

  struct Word {
    std::string text;
    Where where;
  };
  Where where_;
  int indent_ = 0;
  std::vector<Word> words_;
  std::size_t next_ = 0;
};

/// Each line of a source that holds words, as a statement of its own.
std::vector<Line> readLines(const Source& source);

/// Nothing unless the whole of `text` is a finite number.
std::optional<double> parseNumber(std::string_view text);

/// The non-empty pieces of `text` between any of the `separators`.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

}  // namespace bake
