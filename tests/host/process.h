#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "drive/scratch_folder.h"
#include "engine/core/files.h"

namespace host {

/// Polls in real time. False when `seconds` pass first.
inline bool eventually(const std::function<bool()>& condition, int seconds = 60) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

/// A program that runs beside the test, and ends with this object at the latest.
class Process {
 public:
  /// `command` is a shell's simple command, which may begin with the arguments of `env`.
  explicit Process(const std::string& command) {
    const std::string line = "exec env " + command + " >" + log().string() + " 2>&1";
    const char* arguments[]{"sh", "-c", line.c_str(), nullptr};
    if (posix_spawnp(&id_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) status_ = -1;
  }
  ~Process() {
    if (hasEnded()) return;
    kill(id_, SIGTERM);
    if (eventually([this] { return hasEnded(); }, 5)) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }

  std::string output() const { return engine::readFile(log()).value_or(""); }
  /// Waits for `text` in the output.
  bool prints(std::string_view text, int seconds = 60) {
    const auto printed = [&] { return output().find(text) != std::string::npos; };
    return eventually([&] { return hasEnded() || printed(); }, seconds) && printed();
  }
  /// Waits for the end, `seconds` at most. -1 for a crash, or a program that runs on.
  int exitCode(int seconds = 60) {
    eventually([this] { return hasEnded(); }, seconds);
    return status_.value_or(-1);
  }
  void signal(int number) { kill(id_, number); }

 private:
  engine::Path log() const { return folder_.path() / "output"; }

  bool hasEnded() {
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return status_.has_value();
  }

  drive::ScratchFolder folder_;
  pid_t id_ = 0;
  std::optional<int> status_;
};

}  // namespace host
