/*
 * Carries keyed text messages to the embedding app and brings back its answer, and passes
 * analytics on until they are silenced.
 */
#include "framework/host.h"

#include <vector>

#include "engine/core/log.h"

namespace zq {
namespace {

constexpr std::string_view kMessageClass = "com/quenby/kelpmoor/engine/EngineMessageManager";
constexpr std::string_view kMessageMethod = "sendMessage";
constexpr std::string_view kStatusKey = "gameStatus";

}  // namespace

std::string Host::sendMessage(std::string_view key, std::optional<std::string_view> value,
                              std::string_view fallback) {
  // An empty key gives an empty string, not the fallback, and nothing is logged.
  if (key.empty()) return {};
  engine::log::info("message to the host: {} {}", key, value.value_or(""));
  if (platform() != Platform::android) return std::string(fallback);

  std::vector<std::string> arguments{std::string(key)};
  // The argument list has one entry without a value and two with one; an empty value still counts
  // as a value.
  if (value) arguments.emplace_back(*value);
  const auto answer = callStaticMethod(kMessageClass, kMessageMethod, arguments);
  engine::log::info("answer of the host: {}", answer.value_or("none, the call failed"));
  // Only a failed call gives the fallback: an empty answer is returned as it is.
  return answer.value_or(std::string(fallback));
}

void Host::sendStatusMessage(AppStatus status) {
  // The number goes as decimal text, so `AppStatus::ended` is sent as "10".
  sendMessage(kStatusKey, std::to_string(static_cast<int>(status)));
}

void Host::sendAnalytics(std::string_view operation, std::span<const std::string> arguments) {
  if (!analyticsSilenced_) onAnalytics(operation, arguments);
}

}  // namespace zq
