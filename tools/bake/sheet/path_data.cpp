/*
 * Checks the syntax of SVG path data by consuming it from the front, one command letter and its
 * numbers at a time. Numbers are only counted, not kept.
 */
#include "bake/sheet/path_data.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace bake {

namespace {

constexpr std::string_view kCommands = "zhvmltsqca";
// Runs parallel to kCommands: the position of a letter there gives its count here, so "a" at index
// 9 takes 7.
constexpr int kValueCounts[] = {0, 1, 1, 2, 2, 2, 4, 4, 6, 7};

void skipSeparators(std::string_view& data) {
  data.remove_prefix(std::min(data.find_first_not_of(" ,\t\r\n"), data.size()));
}

// An arc's two flags are one digit each, and may touch the next number.
bool takeValue(std::string_view& data, bool isFlag) {
  skipSeparators(data);
  if (isFlag) {
    if (!data.starts_with('0') && !data.starts_with('1')) return false;
    data.remove_prefix(1);
    return true;
  }
  double value = 0;
  // from_chars refuses a leading plus, hence the skip. It stops where a number ends, so "10-5"
  // reads as two values.
  const auto [end, error] = std::from_chars(data.begin() + data.starts_with('+'), data.end(), value);
  if (error != std::errc()) return false;
  data = {end, data.end()};
  return true;
}

}  // namespace

void checkPathData(std::string_view data) {
  skipSeparators(data);
  if (!data.starts_with('M') && !data.starts_with('m')) throw std::invalid_argument("a path begins with M");
  while (!data.empty()) {
    const std::string_view excerpt = data.substr(0, 32);
    const char command = static_cast<char>(std::tolower(static_cast<unsigned char>(data[0])));
    const std::size_t index = kCommands.find(command);
    if (index == kCommands.npos) throw std::invalid_argument(fmt::format("bad path at \"{}\"", excerpt));
    data.remove_prefix(1);
    int count = 0;
    while (takeValue(data, command == 'a' && (count % 7 == 3 || count % 7 == 4))) ++count;
    const int wanted = kValueCounts[index];
    // Numbers may repeat for one letter: L with 4 is two lines, with 3 a fault. Zero needs its own
    // test, as 0 % wanted is 0.
    if (wanted == 0 ? count > 0 : count == 0 || count % wanted != 0) {
      throw std::invalid_argument(
          fmt::format("{} takes {} numbers, not {}, at \"{}\"", excerpt[0], wanted, count, excerpt));
    }
  }
}

}  // namespace bake
