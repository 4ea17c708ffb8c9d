#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Journal;
}

namespace zq {

class Host;

/// The last stop of an error that nothing else caught: logs it with a stack trace, hands it to the host's
/// crash reporter, and records an `error` event. The child is shown nothing and the game goes on.
class ErrorHandler {
 public:
  /// Gives the running scene's name, which may be empty, or nothing when no scene runs.
  using RunningScene = std::function<std::optional<std::string>()>;
  /// Gives the trace of the last throw on the calling thread.
  using ThrowTrace = std::string (*)();

  /// A program that records where each throw starts hands that here. Without it an error carries the trace
  /// of where it was caught: the game does not hook the throws of a host that embeds it.
  static void setThrowTrace(ThrowTrace trace);

  ErrorHandler(Host& host, engine::Journal& journal, RunningScene runningScene);

  /// Runs `work`. False when it threw; the error has then been handled, with the trace of the throw.
  bool protectedCall(const std::function<void()>& work) const;
  /// Handles an error found without a throw, with the trace of the caller.
  void report(std::string_view message) const;

 private:
  std::string label() const;
  void handle(std::string_view message, const std::string& trace) const;

  Host& host_;
  engine::Journal& journal_;
  RunningScene runningScene_;
};

}  // namespace zq
