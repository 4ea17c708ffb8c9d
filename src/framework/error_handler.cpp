/*
 * Turns a caught exception or a reported message into one record for the log, the crash reporter
 * and the journal. Both ways in choose a trace and meet in `handle`, which adds the scene label.
 * The hook for throw traces is shared by the whole process, while the host, the journal and the
 * scene lookup belong to each handler.
 */
#include "framework/error_handler.h"

#include <atomic>
#include <boost/stacktrace.hpp>

#include "engine/core/journal.h"
#include "engine/core/log.h"
#include "framework/host.h"

namespace {

constexpr std::size_t kDeepest = 64;

std::atomic<zq::ErrorHandler::ThrowTrace> throwTrace = nullptr;

// Skips the two innermost frames and keeps at most 64 of the rest.
std::string traceHere() { return to_string(boost::stacktrace::stacktrace(2, kDeepest)); }

std::string traceOfThrow() {
  // Loaded once, so that the test and the call see the same pointer even if another thread sets it
  // in between.
  const zq::ErrorHandler::ThrowTrace trace = throwTrace.load();
  return trace ? trace() : traceHere();
}

}  // namespace

namespace zq {

void ErrorHandler::setThrowTrace(ThrowTrace trace) { throwTrace = trace; }

ErrorHandler::ErrorHandler(Host& host, engine::Journal& journal, RunningScene runningScene)
    : host_(host), journal_(journal), runningScene_(std::move(runningScene)) {}

bool ErrorHandler::protectedCall(const std::function<void()>& work) const {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    handle(error.what(), traceOfThrow());
  } catch (...) {
    handle("an error that is not a std::exception", traceOfThrow());
  }
  return false;
}

void ErrorHandler::report(std::string_view message) const { handle(message, traceHere()); }

std::string ErrorHandler::label() const {
  const std::optional<std::string> scene = runningScene_();
  // No scene gives "[nullScene]", an unnamed one "[noNameScene]", and one named "Menu" gives
  // "[Menu]".
  if (!scene) return "[nullScene]";
  return scene->empty() ? "[noNameScene]" : "[" + *scene + "]";
}

void ErrorHandler::handle(std::string_view message, const std::string& trace) const {
  const std::string labelled = label().append(message);
  const std::string dashes(40, '-');
  engine::log::error("{}", dashes);
  engine::log::error("ERROR: {}\n", message);
  engine::log::error("stack trace:\n{}", trace);
  engine::log::error("{}", dashes);
  // The log keeps the bare message; the reporter and the journal get the labelled one.
  if (CrashReporter* reporter = host_.crashReporter()) {
    reporter->reportError(labelled, trace);
    engine::log::error("the error was sent to the crash reporter");
  }
  journal_.note("error", labelled);
}

}  // namespace zq
