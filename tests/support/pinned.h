#pragma once

#include <sched.h>

namespace support {

/// Keeps this thread, and the threads it starts from now on, to the first `count` of the processors it may
/// use, for as long as it lives. On a few, the game draws on them itself rather than through GL, and lowers
/// the threads that work beside its own.
class Pinned {
 public:
  explicit Pinned(int count) {
    sched_getaffinity(0, sizeof allowed_, &allowed_);
    cpu_set_t some;
    CPU_ZERO(&some);
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&some) < count; ++cpu) {
      if (CPU_ISSET(cpu, &allowed_)) CPU_SET(cpu, &some);
    }
    sched_setaffinity(0, sizeof some, &some);
  }
  ~Pinned() { sched_setaffinity(0, sizeof allowed_, &allowed_); }
  Pinned(const Pinned&) = delete;
  Pinned& operator=(const Pinned&) = delete;

 private:
  cpu_set_t allowed_;
};

}  // namespace support
