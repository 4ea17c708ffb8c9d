/*
 * Evaluates the expressions that sheets write in braces, conditions and tables. substitute() cuts
 * out each braced part, runs an Evaluator on it and splices the value back in, while holds()
 * substitutes first and then evaluates all that is left. The Evaluator eats its text from the
 * front and computes as it parses, each level calling the next tighter one. Values travel between
 * levels as text, so a word passes through untouched until an operator or function needs a number.
 */
#include "bake/sheet/expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "bake/lines.h"

namespace bake {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr int kMostRows = 2000;

[[noreturn]] void fail(const std::string& message) { throw std::invalid_argument(message); }

// Every computed number passes through here, so 1/0 or sqrt(-1) fails at once instead of
// spreading. The text is the shortest that reads back as the same double, so nothing is lost
// between operators.
std::string exact(double value) {
  if (!std::isfinite(value)) fail("the result is not a number");
  return fmt::format("{}", value);
}

std::string truth(bool value) { return value ? "1" : "0"; }

// Text that is no number counts as true, because an empty optional differs from 0.0. So 'lime' is
// true, while "0", "0.0" and empty text are false.
bool isTrue(const std::string& value) { return !value.empty() && parseNumber(value) != 0.0; }

// "1.0" equals "1" by number. The first test that `a` parses is needed because two empty optionals
// compare equal, which would make any two words the same.
bool areEqual(const std::string& a, const std::string& b) {
  return a == b || (parseNumber(a) && parseNumber(a) == parseNumber(b));
}

// Uses floor, so a negative value still lands inside a positive period: wrap(-1, 3) is -1 + 3 = 2.
// A period of 0 gives NaN, which exact() refuses.
double wrap(double value, double period) { return value - period * std::floor(value / period); }

// From 0 to 1, and always the same for one seed.
double scatter(double seed) {
  // Seeds count in thousandths: 1 and 1.0004 both become 1000 and scatter alike. The unsigned
  // arithmetic may wrap around, which is well defined.
  auto bits = static_cast<std::uint64_t>(std::llround(seed * 1000)) + 0x9e3779b97f4a7c15u;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9u;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebu;
  // The top 53 bits fit a double exactly, and scaling by 2^-53 keeps the result below 1.
  return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

// Name and argument count together choose the function, which is how rand has a form with a range
// and one without. Arguments become numbers only when `at` asks, so pick can return words.
std::string call(std::string_view name, const std::vector<std::string>& arguments) {
  const auto is = [&](std::string_view wanted, std::size_t count) {
    return name == wanted && arguments.size() == count;
  };
  const auto at = [&](std::size_t i) { return toNumber(arguments[i]); };
  if (is("sin", 1)) return exact(std::sin(at(0) * kDegree));
  if (is("cos", 1)) return exact(std::cos(at(0) * kDegree));
  if (is("sqrt", 1)) return exact(std::sqrt(at(0)));
  if (is("abs", 1)) return exact(std::abs(at(0)));
  if (is("floor", 1)) return exact(std::floor(at(0)));
  if (is("min", 2)) return exact(std::min(at(0), at(1)));
  if (is("max", 2)) return exact(std::max(at(0), at(1)));
  if (is("mix", 3)) return exact(std::lerp(at(0), at(1), at(2)));
  if (is("rand", 1)) return exact(scatter(at(0)));
  if (is("rand", 3)) return exact(std::lerp(at(1), at(2), scatter(at(0))));
  if (name == "pick" && arguments.size() > 1) {
    // Argument 0 is the index and the rest are the choices, counted from 0 and wrapped around.
    // pick(4, 'a', 'b', 'c') gives wrap(4, 3) = 1, hence 'b', and an index of -1 gives 'c'.
    return arguments[1 + static_cast<std::size_t>(wrap(std::floor(at(0)), arguments.size() - 1))];
  }
  fail(fmt::format("there is no function {} of {} values", name, arguments.size()));
}

/// Recursive descent, from the loosest operator to the tightest.
class Evaluator {
 public:
  // Keeps only a view and a reference, so the text and the variables must outlive the Evaluator.
  Evaluator(std::string_view text, const Variables& variables) : rest_(text), variables_(variables) {}

  std::string whole() {
    std::string value = choice();
    skipSpaces();
    if (!rest_.empty()) fail(fmt::format("unexpected \"{}\"", rest_));
    return value;
  }

 private:
  std::string choice() {
    std::string condition = either();
    if (!accept("?")) return condition;
    // Both branches are evaluated whatever the condition says, so a fault in the one not taken
    // still throws: "n != 0 ? 1/n : 0" fails when n is 0.
    const std::string yes = choice();
    expect(":");
    const std::string no = choice();
    return isTrue(condition) ? yes : no;
  }

  // The right operand stands first in each || and && so that it is always parsed. The other way
  // round, short-circuiting would leave its text unread in rest_.
  std::string either() {
    std::string value = both();
    while (accept("or ")) value = truth(isTrue(both()) || isTrue(value));
    return value;
  }

  std::string both() {
    std::string value = comparison();
    while (accept("and ")) value = truth(isTrue(comparison()) && isTrue(value));
    return value;
  }

  // Takes one comparison at most: "1 < 2 < 3" leaves "< 3" over, which whole() rejects.
  std::string comparison() {
    std::string left = sum();
    if (accept("==")) return truth(areEqual(left, sum()));
    if (accept("!=")) return truth(!areEqual(left, sum()));
    // The two-character signs must be tried before "<" and ">", or "<=" would be taken as "<" with
    // a stray "=".
    if (accept("<=")) return truth(toNumber(left) <= toNumber(sum()));
    if (accept(">=")) return truth(toNumber(left) >= toNumber(sum()));
    if (accept("<")) return truth(toNumber(left) < toNumber(sum()));
    if (accept(">")) return truth(toNumber(left) > toNumber(sum()));
    return left;
  }

  std::string sum() {
    std::string value = product();
    // Looping rather than recursing groups from the left: 7 - 2 - 1 is 4.
    while (const char sign = acceptOneOf("+-")) {
      value = exact(toNumber(value) + (sign == '+' ? 1 : -1) * toNumber(product()));
    }
    return value;
  }

  std::string product() {
    std::string value = atom();
    while (const char sign = acceptOneOf("*/%")) {
      const double a = toNumber(value), b = toNumber(atom());
      value = exact(sign == '*' ? a * b : sign == '/' ? a / b : wrap(a, b));
    }
    return value;
  }

  std::string atom() {
    // Negating 0 gives "-0", which substitute() tidies up.
    if (accept("-")) return exact(-toNumber(atom()));
    if (accept("!")) return truth(!isTrue(atom()));
    if (accept("(")) return closedBy(")", choice());
    // Everything up to the next quote is kept, spaces included. There is no escape, so a quoted
    // text cannot contain a quote.
    if (accept("'")) return closedBy("'", take([](unsigned char c) { return c != '\''; }));
    std::string word = take([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
    if (word.empty()) fail(fmt::format("expected a value at \"{}\"", rest_));
    // A number is returned as written, which keeps the leading zero of "01".
    if (parseNumber(word)) return word;
    if (!accept("(")) return variable(word);
    std::vector<std::string> arguments{choice()};
    while (accept(",")) arguments.push_back(choice());
    return closedBy(")", call(word, arguments));
  }

  // What follows a dot is kept, so that {c.light} is the light tone of the colour c.
  std::string variable(const std::string& word) const {
    const std::string name = word.substr(0, word.find('.'));
    const auto found = variables_.find(name);
    if (found == variables_.end()) fail("there is no parameter " + name + " (a plain word needs 'quotes')");
    // With c = "berry", c.light becomes "berry.light". Without a dot nothing is appended.
    return found->second + word.substr(name.size());
  }

  std::string take(bool (*belongs)(unsigned char)) {
    std::string taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  void skipSpaces() {
    take([](unsigned char c) { return std::isspace(c) != 0; });
  }

  bool accept(std::string_view token) {
    skipSpaces();
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  char acceptOneOf(std::string_view signs) {
    for (const char& sign : signs) {
      if (accept({&sign, 1})) return sign;
    }
    // Zero ends the loops in sum() and product().
    return 0;
  }

  void expect(std::string_view token) {
    if (!accept(token)) fail(fmt::format("expected {} at \"{}\"", token, rest_));
  }

  std::string closedBy(std::string_view token, std::string value) {
    expect(token);
    return value;
  }

  std::string_view rest_;
  const Variables& variables_;
};

int toCount(std::string_view text) {
  const double value = toNumber(text);
  // The limit holds for either sign. The cast below then drops any fraction, so 2.9 counts as 2.
  if (std::abs(value) > kMostRows) fail(fmt::format("{} is too many", text));
  return static_cast<int>(value);
}

// Commas part values that hold spaces; "3..6" is 3 4 5 6.
std::vector<std::string> columnValues(std::string_view list) {
  std::vector<std::string> values;
  // A single comma makes commas the only separators: "dark berry, lime" is two values, "dark berry
  // lime" three.
  for (const std::string& item : list.find(',') == list.npos ? split(list) : split(list, ",")) {
    const std::string value = fmt::format("{}", fmt::join(split(item), " "));
    const std::size_t dots = value.find("..");
    if (dots == value.npos) {
      values.push_back(value);
      continue;
    }
    // A range may run down, so "6..3" is 6 5 4 3.
    const int from = toCount(value.substr(0, dots)), to = toCount(value.substr(dots + 2));
    for (int i = 0; i <= std::abs(to - from); ++i)
      values.push_back(std::to_string(from + (to < from ? -i : i)));
  }
  return values;
}

}  // namespace

std::string substitute(std::string_view text, const Variables& variables) {
  std::string result;
  for (std::size_t open; (open = text.find('{')) != text.npos;) {
    // The first closing brace ends the expression, even one inside quotes.
    const std::size_t close = text.find('}', open);
    if (close == text.npos) fail("a { is not closed");
    const std::string value = Evaluator(text.substr(open + 1, close - open - 1), variables).whole();
    // Whole numbers stay as written, since "01" may be part of a path.
    const bool needsRounding =
        value == "-0" || (value.find_first_of(".e") != value.npos && parseNumber(value));
    result.append(text.substr(0, open)).append(needsRounding ? formatNumber(toNumber(value)) : value);
    // Moving past the brace means that an inserted value is not searched for braces itself.
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

bool holds(std::string_view condition, const Variables& variables) {
  // A braced value becomes part of the expression here: with c = berry, "{c} == 'lime'" looks for
  // a parameter named berry. A bare c compares its value.
  return isTrue(Evaluator(substitute(condition, variables), variables).whole());
}

std::vector<Variables> tableRows(std::string_view table, const std::string& counter, int first) {
  std::vector<Variables> rows;
  if (parseNumber(table)) {
    rows.resize(std::max(toCount(table), 0));
  } else {
    for (const std::string& column : split(table, ";")) {
      const std::vector<std::string> halves = split(column, ":");
      if (halves.size() != 2 || split(halves[0]).size() != 1) fail("each takes a count or \"name: values\"");
      const std::vector<std::string> values = columnValues(halves[1]);
      if (!rows.empty() && rows.size() != values.size()) fail("the lists of each differ in length");
      rows.resize(values.size());
      // Column by column, "c: berry lime; k: 1..2" fills the rows {c=berry, k=1} and {c=lime,
      // k=2}. A name given twice keeps its later values.
      for (std::size_t i = 0; i < rows.size(); ++i) rows[i][split(halves[0])[0]] = values[i];
    }
  }
  // A column that already bears the counter's name wins, since try_emplace does not overwrite.
  for (Variables& row : rows) row.try_emplace(counter, std::to_string(first++));
  return rows;
}

// Adding 0.0 turns a negative zero into a plain one, so -0.0004 prints as 0.
std::string formatNumber(double value) { return fmt::format("{}", std::round(value * 1000) / 1000 + 0.0); }

double toNumber(std::string_view text) {
  const auto value = parseNumber(text);
  if (!value) fail(fmt::format("\"{}\" is not a number", text));
  return *value;
}

}  // namespace bake
