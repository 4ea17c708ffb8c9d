#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace drive {

/// One line of `drive`'s output.
struct Event {
  engine::Seconds time = 0;
  std::string
      kind;  ///< "scene", "sound", "loop", "stop", "music", "status", "toast", "flag", "saved", "error".
  std::string value;
};

std::ostream& operator<<(std::ostream& out, const Event& event);

/// What has happened in a run, oldest first. Where `value` may be left out, any value matches.
class Events {
 public:
  void add(Event event) { events_.push_back(std::move(event)); }
  const std::vector<Event>& all() const { return events_; }

  /// Those at or after `time`.
  Events since(engine::Seconds time) const;
  std::vector<std::string> values(std::string_view kind) const;
  std::vector<engine::Seconds> times(std::string_view kind, std::string_view value = {}) const;
  int count(std::string_view kind, std::string_view value = {}) const {
    return int(times(kind, value).size());
  }
  bool has(std::string_view kind, std::string_view value = {}) const { return count(kind, value) > 0; }
  /// For each stop of the sound `id`, how long it had sounded since it last started.
  std::vector<engine::Seconds> stoppedAfter(std::string_view id) const;
  /// When it first happened; not a number if it never did, which fails every comparison.
  engine::Seconds timeOf(std::string_view kind, std::string_view value = {}) const;

 private:
  std::vector<Event> events_;
};

std::ostream& operator<<(std::ostream& out, const Events& events);

}  // namespace drive
