#include "framework/error_handler.h"

#include <dlfcn.h>

#include <array>
#include <boost/stacktrace.hpp>

#include "engine/core/journal.h"
#include "engine/core/log.h"
#include "framework/host.h"

namespace {

// By the time an exception is caught its stack is gone, so each throw leaves its return addresses here.
thread_local std::array<void*, 64> lastThrow;

std::string traceOfLastThrow() {
  return to_string(boost::stacktrace::stacktrace::from_dump(lastThrow.data(), sizeof lastThrow));
}

}  // namespace

// Stands in front of the C++ runtime's entry for every `throw`, those in libraries included.
namespace __cxxabiv1 {
extern "C" void __cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*)) {
  static const auto kRuntimeThrow = reinterpret_cast<decltype(&__cxa_throw)>(dlsym(RTLD_NEXT, "__cxa_throw"));
  boost::stacktrace::safe_dump_to(1, lastThrow.data(), sizeof lastThrow);
  kRuntimeThrow(exception, type, destroy);
  __builtin_unreachable();
}
}  // namespace __cxxabiv1

namespace zq {

ErrorHandler::ErrorHandler(Host& host, engine::Journal& journal, RunningScene runningScene)
    : host_(host), journal_(journal), runningScene_(std::move(runningScene)) {}

bool ErrorHandler::protectedCall(const std::function<void()>& work) const {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    handle(error.what(), traceOfLastThrow());
  } catch (...) {
    handle("an error that is not a std::exception", traceOfLastThrow());
  }
  return false;
}

void ErrorHandler::report(std::string_view message) const {
  handle(message, to_string(boost::stacktrace::stacktrace(1, lastThrow.size())));
}

std::string ErrorHandler::label() const {
  const std::optional<std::string> scene = runningScene_();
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
  if (CrashReporter* reporter = host_.crashReporter()) {
    reporter->reportError(labelled, trace);
    engine::log::error("the error was sent to the crash reporter");
  }
  journal_.note("error", labelled);
}

}  // namespace zq
