#pragma once

#include <string>

namespace zq {
class Host;
}

namespace shell {

struct ShellState;

/// The shell's analytics facade: each call goes to the host, unless its analytics have been silenced.
class UmengData {
 public:
  explicit UmengData(zq::Host& host) : host_(host) {}

  void recordPlayTapped() const;
  void recordGameplayBegin() const;
  void recordGameplayEnd() const;
  void ugStartLevel(std::string level, std::string desc) const;
  void ugFinishLevel(std::string level, std::string desc) const;

 private:
  zq::Host& host_;
};

/// Tells the host that a course has been finished. A course without an analytics name is never reported.
class UmengDataMain {
 public:
  UmengDataMain(zq::Host& host, ShellState& state) : host_(host), state_(state) {}

  void umengMainOpModuleFinish(bool finishModule) const;
  /// A guide module has finished if it has said so, however it was left.
  void umengGuideModule() const;

 private:
  zq::Host& host_;
  ShellState& state_;
};

}  // namespace shell
