#include "engine/render/decode_pool.h"

#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace engine {

DecodePool::DecodePool() {
  // Pictures get memory of their own, which goes back to the system. Left to itself the allocator moves them
  // into its heaps, and the holes they leave there come to 100 MB.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // Up to three, leaving the game's thread a processor of its own, and a little below it, as the drawing
  // threads are: on two processors three decodes for a later scene took the game's thread off its processor
  // for 5 ms at a time.
  constexpr int kMostThreads = 3;
  constexpr int kNiceness = 5;
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  const int processors = sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 1;
  const int starter = getpriority(PRIO_PROCESS, 0);
  for (int i = 0; i < std::clamp(processors - 1, 1, kMostThreads); ++i) {
    threads_.emplace_back([this, starter](const std::stop_token& stop) {
      setpriority(PRIO_PROCESS, id_t(gettid()), starter + kNiceness);
      work(stop);
    });
  }
}

void DecodePool::post(std::function<void()> job) {
  const std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  posted_.notify_one();
}

void DecodePool::work(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    std::unique_lock lock(mutex_);
    if (!posted_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
    const auto job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
  }
}

}  // namespace engine
