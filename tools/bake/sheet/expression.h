#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The parameters of a sheet. Every value is text, read as a number where arithmetic needs one. Faults throw
// std::invalid_argument, to which the caller adds the place.
namespace bake {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each {expression} in `text` by its value.
std::string substitute(std::string_view text, const Variables& variables);

/// Whether a condition such as "n > 2 and c != 'lime'" holds.
bool holds(std::string_view condition, const Variables& variables);

/// The rows of a table such as "c: berry lime; k: 1..2", or of a plain count such as "8". In each, `counter`
/// is the row's number, counted from `first`.
std::vector<Variables> tableRows(std::string_view table, const std::string& counter, int first);

/// With at most three decimals.
std::string formatNumber(double value);
double toNumber(std::string_view text);

}  // namespace bake
