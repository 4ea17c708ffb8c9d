#include "host/throw_trace.h"

#include <dlfcn.h>

#include <array>
#include <boost/stacktrace.hpp>

#include "framework/error_handler.h"

namespace {

// By the time an exception is caught its stack is gone, so each throw leaves its return addresses here.
thread_local std::array<void*, 64> lastThrow;

std::string traceOfLastThrow() {
  return to_string(boost::stacktrace::stacktrace::from_dump(lastThrow.data(), sizeof lastThrow));
}

}  // namespace

// Stands in front of the C++ runtime's entry for every `throw`, those in libraries included.
namespace __cxxabiv1 {
// NOLINTNEXTLINE(bugprone-reserved-identifier): the runtime's own name, which this stands in for
extern "C" void __cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*)) {
  static const auto kRuntimeThrow = reinterpret_cast<decltype(&__cxa_throw)>(dlsym(RTLD_NEXT, "__cxa_throw"));
  boost::stacktrace::safe_dump_to(1, lastThrow.data(), sizeof lastThrow);
  kRuntimeThrow(exception, type, destroy);
  __builtin_unreachable();
}
}  // namespace __cxxabiv1

namespace host {

void recordThrows() { zq::ErrorHandler::setThrowTrace(traceOfLastThrow); }

}  // namespace host
