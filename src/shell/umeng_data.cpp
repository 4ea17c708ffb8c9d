/*
 * Turns the shell's events into calls to the host. The general facade sends an event name with a
 * short list of texts, while the course reports go through the host's completion call and depend
 * on the shared course state.
 */
#include "shell/umeng_data.h"

#include <array>
#include <utility>

#include "framework/host.h"
#include "shell/shell.h"

namespace shell {
namespace {

// The begin and end events must carry the same text to belong together.
constexpr const char* kGameplayPage = "场景时长-play页面";

}  // namespace

void UmengData::recordPlayTapped() const {
  host_.sendAnalytics("sendEventWithAge", std::array<std::string, 3>{"shell001", "", "首页-play键"});
}

void UmengData::recordGameplayBegin() const {
  host_.sendAnalytics("beginPage", std::array<std::string, 1>{kGameplayPage});
}

void UmengData::recordGameplayEnd() const {
  host_.sendAnalytics("endPage", std::array<std::string, 1>{kGameplayPage});
}

void UmengData::ugStartLevel(std::string level, std::string desc) const {
  host_.sendAnalytics("ugStartLevel", std::array{std::move(level), std::move(desc)});
}

void UmengData::ugFinishLevel(std::string level, std::string desc) const {
  host_.sendAnalytics("ugFinishLevel", std::array{std::move(level), std::move(desc)});
}

void UmengDataMain::umengMainOpModuleFinish(bool finishModule) const {
  // Needs both an analytics name and a finished module; otherwise nothing is sent.
  if (state_.course.umengName && finishModule) host_.gameCompleted(state_.modulesName);
}

void UmengDataMain::umengGuideModule() const {
  // Reading the flag also clears it, so one finish is not reported again by the next call.
  umengMainOpModuleFinish(std::exchange(state_.course.flags.guideModuleFinish, false));
}

}  // namespace shell
