#include "bake/lines.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace bake {

namespace {
constexpr std::string_view kSpaces = " \t\r";
constexpr auto kNone = std::string_view::npos;
}  // namespace

Line::Line(Where where, std::string_view text) : where_(std::move(where)) {
  std::size_t start = text.find_first_not_of(kSpaces);
  if (start == kNone || text[start] == '#') return;
  indent_ = static_cast<int>(start);
  while (start != kNone) {
    const bool quoted = text[start] == '"';
    if (quoted) ++start;
    const std::size_t end = text.find_first_of(quoted ? "\"" : kSpaces, start);
    if (quoted && end == kNone) fail("a quote is not closed");
    const std::string_view word = text.substr(start, end - start);
    if (!quoted && word == "#") return;
    words_.emplace_back(word);
    start = end == kNone ? kNone : text.find_first_not_of(kSpaces, end + 1);
  }
}

std::string_view Line::peek() const { return atEnd() ? std::string_view() : words_[next_]; }

bool Line::nextIsNumber() const { return parseNumber(peek()).has_value(); }

bool Line::accept(std::string_view word) {
  if (atEnd() || peek() != word) return false;
  ++next_;
  return true;
}

std::string Line::word(std::string_view what) {
  if (atEnd()) failExpecting(what);
  return words_[next_++];
}

double Line::number(std::string_view what) {
  const auto value = parseNumber(peek());
  if (!value) failExpecting(what);
  ++next_;
  return *value;
}

int Line::integer(std::string_view what) {
  const auto value = parseNumber(peek());
  if (!value || *value != std::floor(*value) || std::abs(*value) > 1e9) failExpecting(what);
  ++next_;
  return static_cast<int>(*value);
}

std::vector<std::string> Line::restWords() {
  std::vector<std::string> rest(words_.begin() + next_, words_.end());
  next_ = words_.size();
  return rest;
}

std::string Line::rest() { return fmt::format("{}", fmt::join(restWords(), " ")); }

void Line::expectEnd() const {
  if (!atEnd()) failExpecting("the end of the line");
}

void Line::fail(const std::string& message) const { throw Error(where_, message); }

void Line::failExpecting(std::string_view what) const {
  fail(atEnd() ? fmt::format("expected {}", what) : fmt::format("expected {}, not \"{}\"", what, peek()));
}

std::vector<Line> readLines(const Source& source) {
  std::vector<Line> lines;
  std::string_view text = source.text;
  for (int number = 1; !text.empty(); ++number) {
    const std::size_t end = text.find('\n');
    Line line(source.at(number), text.substr(0, end));
    if (!line.atEnd()) lines.push_back(std::move(line));
    text.remove_prefix(end == kNone ? text.size() : end + 1);
  }
  return lines;
}

std::optional<double> parseNumber(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (std::size_t start = text.find_first_not_of(separators); start != kNone;) {
    const std::size_t end = text.find_first_of(separators, start);
    pieces.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

}  // namespace bake
