#include "engine/render/decode_pool.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/processors.h"

namespace engine {

DecodePool::DecodePool() {
  // Pictures get memory of their own, which goes back to the system. Left to itself the allocator moves them
  // into its heaps, and the holes they leave there come to 100 MB.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // Up to three, leaving the game's thread a processor of its own. On a few processors they also run a
  // little below it, as the drawing threads do: on two, three decodes for a later scene took the game's
  // thread off its processor for 5 ms at a time. With many, the driver's threads share the processors with
  // them, and lowered they would wait behind those.
  constexpr int kMostThreads = 3;
  constexpr int kFewProcessors = 4;
  constexpr int kNiceness = 5;
  const int processors = processorsAllowed();
  const bool lowered = processors <= kFewProcessors;
  const int niceness = getpriority(PRIO_PROCESS, 0) + kNiceness;
  for (int i = 0; i < std::clamp(processors - 1, 1, kMostThreads); ++i) {
    threads_.emplace_back([this, lowered, niceness](const std::stop_token& stop) {
      if (lowered) setpriority(PRIO_PROCESS, id_t(gettid()), niceness);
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
