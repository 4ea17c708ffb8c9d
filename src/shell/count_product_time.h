#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/action/action.h"
#include "framework/package.h"

namespace shell {

/// The study timer, and the settlement with which a package asks to be left.
class CountProductTime : public zq::Launcher {
 public:
  /// The timer runs on `clock`, a node that outlasts scenes.
  CountProductTime(zq::App& app, engine::Node& clock) : app_(app), clock_(clock) {}

  void initTimer(std::string productName, bool isRecommend) override;
  void settlementProduct(std::function<void()> releaseCallback = {}) override;

  /// Runs the callback that the last settlement kept, once.
  void runReleaseCallback();

 private:
  struct Study {
    std::string productName;
    bool isRecommend = false;
    int seconds = 0;  ///< With those of earlier runs.
    engine::ActionHandle schedulerTimer;
  };

  void scheduleFun();

  zq::App& app_;
  engine::Node& clock_;
  std::optional<Study> study_;
  std::function<void()> releaseCallback_;
};

}  // namespace shell
