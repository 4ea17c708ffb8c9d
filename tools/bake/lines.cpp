/*
 * Turns source text into words in two steps. statementsOf strips comments, joins or parts lines
 * into statements and remembers which line each stretch of text came from; Line then cuts one
 * statement into words and hands them out through a cursor that only moves forward. A word is
 * checked before the cursor passes it, so that a failed expectation names the word that was wrong.
 * Faults are thrown as Error with their line.
 */
#include "bake/lines.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace bake {

namespace {
// The carriage return is here so that files with Windows line ends read like the others.
constexpr std::string_view kSpaces = " \t\r";
constexpr auto kNone = std::string_view::npos;

/// The line without its comment and the spaces around what is left.
std::string_view withoutComment(std::string_view line) {
  const std::size_t first = line.find_first_not_of(kSpaces);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    const bool standsAlone = (i == 0 || kSpaces.find(line[i - 1]) != kNone) &&
                             (i + 1 == line.size() || kSpaces.find(line[i + 1]) != kNone);
    // In "fill #ff0000" the sign follows a space but touches an f, so it is kept. In "a # b" it
    // stands alone and cuts the line to "a". In "  #note" it is the first sign and leaves nothing.
    if (!quoted && line[i] == '#' && (i == first || standsAlone)) {
      line = line.substr(0, i);
      break;
    }
  }
  // Only trailing spaces go: statementsOf still has to count the leading ones.
  const std::size_t end = line.find_last_not_of(kSpaces);
  return end == kNone ? std::string_view() : line.substr(0, end + 1);
}

/// The pieces of `line` between the separators that stand outside quotes, without the spaces around them.
std::vector<std::string_view> piecesOf(std::string_view line, char separator) {
  std::vector<std::string_view> pieces;
  bool quoted = false;
  std::size_t start = 0;
  // Runs one step past the end so that the last piece is closed like the others. Pieces of nothing
  // but spaces are dropped: with ';' as the separator, "a;; b" gives "a" and "b".
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i < line.size() && line[i] == '"') quoted = !quoted;
    if (i == line.size() || (!quoted && separator != '\0' && line[i] == separator)) {
      const std::string_view piece = line.substr(start, i - start);
      const std::size_t first = piece.find_first_not_of(kSpaces);
      if (first != kNone) pieces.push_back(piece.substr(first, piece.find_last_not_of(kSpaces) + 1 - first));
      start = i + 1;
    }
  }
  return pieces;
}

}  // namespace

Statement::Statement(Where where, std::string text, int indent)
    : where_(std::move(where)), text_(std::move(text)), indent_(indent) {}

Where Statement::where(std::size_t offset) const {
  Where found = where_;
  for (const auto& [start, line] : continued_) {
    if (offset >= start) found.line = line;
  }
  return found;
}

Where Statement::where(std::string_view part) const {
  // Compared as numbers: pointers into different strings have no order.
  const auto at = reinterpret_cast<std::uintptr_t>(part.data());
  const auto begin = reinterpret_cast<std::uintptr_t>(text_.data());
  return at >= begin && at <= begin + text_.size() ? where(at - begin) : where_;
}

void Statement::fail(const std::string& message, std::string_view at) const {
  throw Error(where(at), message);
}

std::vector<Statement> statementsOf(const Source& source, Layout layout) {
  std::vector<Statement> statements;
  std::string_view text = source.text;
  // Blank and comment lines are counted too, or the numbers in errors would drift.
  for (int number = 1; !text.empty(); ++number) {
    const std::size_t end = text.find('\n');
    const std::string_view line = withoutComment(text.substr(0, end));
    text.remove_prefix(end == kNone ? text.size() : end + 1);
    if (line.empty()) continue;
    const auto indent = static_cast<int>(line.find_first_not_of(kSpaces));
    if (layout.indentContinues && indent > 0) {
      if (statements.empty()) throw Error(source.at(number), "an indented line must continue another");
      Statement& last = statements.back();
      last.text_ += ' ';
      // Recorded after the joining space and before the text is added, so that the start is that
      // of the line's first character.
      last.continued_.emplace_back(last.text_.size(), number);
      last.text_ += line.substr(indent);
      continue;
    }
    for (const std::string_view piece : piecesOf(line, layout.separator)) {
      statements.emplace_back(source.at(number), std::string(piece), indent);
    }
  }
  return statements;
}

Line::Line(const Statement& statement) : where_(statement.where()), indent_(statement.indent()) {
  const std::string_view text = statement.text();
  std::size_t start = text.find_first_not_of(kSpaces);
  while (start != kNone) {
    const bool quoted = text[start] == '"';
    // Up to the closing quote for a quoted word, else to the next space. For tune="0 3" that first
    // gives tune="0, which the branch below extends to the closing quote, leaving the word tune=0
    // 3.
    std::size_t end = text.find_first_of(quoted ? "\"" : kSpaces, start + (quoted ? 1 : 0));
    std::string word(text.substr(start, end - start));
    // A quoted value goes on to its closing quote, spaces and all.
    const std::size_t value = quoted ? kNone : word.find("=\"");
    if (value != kNone) {
      end = text.find('"', start + value + 2);
      word = std::string(text.substr(start, value + 1)) +
             std::string(text.substr(start + value + 2, end - start - value - 2));
    } else if (quoted) {
      word = word.substr(1);
    }
    if ((quoted || value != kNone) && end == kNone)
      statement.fail("a quote is not closed", text.substr(start));
    words_.push_back({std::move(word), statement.where(start)});
    // Steps over the closing quote, which would otherwise open a new word.
    if (end != kNone && (quoted || value != kNone)) ++end;
    start = end == kNone ? kNone : text.find_first_not_of(kSpaces, end);
  }
}

std::string_view Line::peek() const { return atEnd() ? std::string_view() : words_[next_].text; }

bool Line::nextIsNumber() const { return parseNumber(peek()).has_value(); }

bool Line::nextIsSetting() const { return peek().find('=') != kNone; }

bool Line::accept(std::string_view word) {
  if (atEnd() || peek() != word) return false;
  ++next_;
  return true;
}

std::string Line::word(std::string_view what) {
  if (atEnd()) failExpecting(what);
  return words_[next_++].text;
}

double Line::number(std::string_view what) {
  const auto value = parseNumber(peek());
  if (!value) failExpecting(what);
  ++next_;
  return *value;
}

int Line::integer(std::string_view what) {
  const auto value = parseNumber(peek());
  // 3.0 passes and 3.5 does not. The bound keeps the cast within the range of int.
  if (!value || *value != std::floor(*value) || std::abs(*value) > 1e9) failExpecting(what);
  ++next_;
  return static_cast<int>(*value);
}

std::pair<std::string, std::string> Line::setting(std::string_view what) {
  if (!nextIsSetting()) failExpecting(what);
  const std::string word = words_[next_++].text;
  // Parts at the first '=', so a value may hold more of them: "a=b=c" gives "a" and "b=c".
  const std::size_t equals = word.find('=');
  return {word.substr(0, equals), word.substr(equals + 1)};
}

std::vector<std::string> Line::restWords() {
  std::vector<std::string> rest;
  for (; next_ < words_.size(); ++next_) rest.push_back(words_[next_].text);
  return rest;
}

std::string Line::rest() { return fmt::format("{}", fmt::join(restWords(), " ")); }

void Line::expectEnd() const {
  if (!atEnd()) failExpecting("the end of the line");
}

void Line::fail(const std::string& message) const {
  if (words_.empty()) throw Error(where_, message);
  throw Error(words_[next_ == 0 ? 0 : next_ - 1].where, message);
}

void Line::failExpecting(std::string_view what) const {
  // At the end there is no next word, so the line of the last one is named.
  const Where& where = words_.empty() ? where_ : words_[std::min(next_, words_.size() - 1)].where;
  throw Error(where, atEnd() ? fmt::format("expected {}", what)
                             : fmt::format("expected {}, not \"{}\"", what, peek()));
}

std::vector<Line> readLines(const Source& source) {
  std::vector<Line> lines;
  for (const Statement& statement : statementsOf(source)) lines.emplace_back(statement);
  return lines;
}

std::optional<double> parseNumber(std::string_view text) {
  // from_chars takes no leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // from_chars also reads "inf" and "nan", and stops early in "3px"; these tests turn each of them
  // into nothing.
  if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (std::size_t start = text.find_first_not_of(separators); start != kNone;) {
    // For the last piece `end` is npos: substr then takes all that is left, and the search below
    // finds nothing and ends the loop.
    const std::size_t end = text.find_first_of(separators, start);
    pieces.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

}  // namespace bake
