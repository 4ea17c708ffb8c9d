/*
 * Prints events and answers questions about a run by going through its list from front to back, so
 * answers keep the order in which events were added. Lookups by kind and value share `times`, on
 * which `timeOf` and the counts rest.
 */
#include "drive/events.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <ostream>

namespace drive {

std::ostream& operator<<(std::ostream& out, const Event& event) {
  std::string value = event.value;
  // A line break inside a value would split one event over two lines of output.
  std::ranges::replace(value, '\n', ' ');
  return out << fmt::format("{:.3f} {} {}", event.time, event.kind, value);
}

Events Events::since(engine::Seconds time) const {
  Events later;
  for (const Event& event : events_) {
    if (event.time >= time) later.add(event);
  }
  return later;
}

std::vector<std::string> Events::values(std::string_view kind) const {
  std::vector<std::string> found;
  for (const Event& event : events_) {
    if (event.kind == kind) found.push_back(event.value);
  }
  return found;
}

std::vector<engine::Seconds> Events::stoppedAfter(std::string_view id) const {
  std::vector<engine::Seconds> lengths;
  // A stop with no start before it gives a length that is not a number. A repeated start moves the
  // mark: starts at 1 and 4 with a stop at 6 give 2.
  engine::Seconds started = std::numeric_limits<engine::Seconds>::quiet_NaN();
  for (const Event& event : events_) {
    if (event.value != id) continue;
    if (event.kind == "sound" || event.kind == "loop") started = event.time;
    if (event.kind == "stop") lengths.push_back(event.time - started);
  }
  return lengths;
}

std::vector<engine::Seconds> Events::times(std::string_view kind, std::string_view value) const {
  std::vector<engine::Seconds> found;
  for (const Event& event : events_) {
    // An empty `value` matches everything, so events whose value is empty cannot be asked for
    // alone.
    if (event.kind == kind && (value.empty() || event.value == value)) found.push_back(event.time);
  }
  return found;
}

engine::Seconds Events::timeOf(std::string_view kind, std::string_view value) const {
  const auto found = times(kind, value);
  return found.empty() ? std::numeric_limits<engine::Seconds>::quiet_NaN() : found.front();
}

std::ostream& operator<<(std::ostream& out, const Events& events) {
  for (const Event& event : events.all()) out << event << '\n';
  return out;
}

}  // namespace drive
