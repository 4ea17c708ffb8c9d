/*
 * Forwards level starts and finishes to the host, each under its own event name, with the level
 * first and the description second.
 */
#include "nibbleton/services/umeng_data.h"

#include "framework/host.h"

namespace nibbleton {

void UmengData::ugStartLevel(std::string level, std::string desc) const {
  host_.sendAnalytics("ugStartLevel", std::array{std::move(level), std::move(desc)});
}

void UmengData::ugFinishLevel(std::string level, std::string desc) const {
  host_.sendAnalytics("ugFinishLevel", std::array{std::move(level), std::move(desc)});
}

}  // namespace nibbleton
