#pragma once

#include <time.h>

#include <chrono>

namespace engine {

/// Time spent, both as it passed and as this thread ran. The two differ when the thread is switched out,
/// which a software rasteriser's own threads do to the one that feeds them.
struct Spent {
  std::chrono::nanoseconds wall{};
  std::chrono::nanoseconds cpu{};

  /// Since some fixed moment of this thread; only differences mean anything.
  static Spent now() {
    timespec ran{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ran);
    return {std::chrono::steady_clock::now().time_since_epoch(),
            std::chrono::seconds(ran.tv_sec) + std::chrono::nanoseconds(ran.tv_nsec)};
  }

  Spent operator-(const Spent& other) const { return {wall - other.wall, cpu - other.cpu}; }
  Spent& operator+=(const Spent& other) {
    wall += other.wall;
    cpu += other.cpu;
    return *this;
  }
};

}  // namespace engine
