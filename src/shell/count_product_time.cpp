#include "shell/count_product_time.h"

#include <nlohmann/json.hpp>

#include "framework/app.h"

namespace shell {
namespace {

constexpr std::string_view kStudyTimeKey = "MATH_STUDY_TIME";
constexpr int kStep = 3;
constexpr int kMinute = 60;
constexpr int kMostMinutes = 10'000'000;

/// The stored study time in whole steps; a damaged entry counts as none.
int storedSeconds(const zq::Store& store) {
  const nlohmann::json time = store.getTable(kStudyTimeKey);
  const auto below = [&](const char* key, int limit) {
    return time.contains(key) && time[key].is_number_integer() && time[key] >= 0 && time[key] < limit;
  };
  if (!below("min", kMostMinutes) || !below("sec", kMinute)) return 0;
  return time["min"].get<int>() * kMinute + time["sec"].get<int>() / kStep * kStep;
}

}  // namespace

void CountProductTime::initTimer(std::string productName, bool isRecommend) {
  if (study_) return;
  // Read here rather than at start-up, because the ticks write to the section of the running package.
  study_ = {.productName = std::move(productName),
            .isRecommend = isRecommend,
            .seconds = storedSeconds(app_.store()),
            .schedulerTimer = clock_.every(kStep, [this] { scheduleFun(); })};
}

void CountProductTime::scheduleFun() {
  const int seconds = study_->seconds += kStep;
  app_.store().setTable(kStudyTimeKey, {{"min", seconds / kMinute}, {"sec", seconds % kMinute}});
}

void CountProductTime::settlementProduct(std::function<void()> releaseCallback) {
  if (study_) {
    study_->schedulerTimer.stop();
    study_.reset();
    return;
  }
  releaseCallback_ = std::move(releaseCallback);
  app_.host().appStatus(zq::AppStatus::ended);
}

void CountProductTime::runReleaseCallback() {
  if (const auto callback = std::exchange(releaseCallback_, {})) app_.errors().protectedCall(callback);
}

}  // namespace shell
