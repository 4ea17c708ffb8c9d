/*
 * Sends the engine's log lines through a single spdlog logger on standard error.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {
namespace {

spdlog::logger& logger() {
  // Built once, on first use: spdlog throws when a second logger takes a registered name.
  static const auto kLogger = [] {
    auto made = spdlog::stderr_logger_mt("release");
    made->set_pattern("%H:%M:%S.%e %L %v");
    return made;
  }();
  return *kLogger;
}

spdlog::level::level_enum toSpdlog(Level level) {
  // Indexed by the value of Level, so both lists must keep the same order: warning is 2 and picks
  // warn.
  constexpr spdlog::level::level_enum kLevels[]{spdlog::level::debug, spdlog::level::info,
                                                spdlog::level::warn, spdlog::level::err};
  return kLevels[int(level)];
}

}  // namespace

void write(Level level, std::string_view text) { logger().log(toSpdlog(level), text); }

void setLevel(Level level) { logger().set_level(toSpdlog(level)); }

}  // namespace engine::log
