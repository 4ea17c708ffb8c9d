#include "engine/render/decode_pool.h"

#include <malloc.h>
#include <sched.h>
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
  const int processors = processorsAllowed();
  const bool lowered = processors <= kFewProcessors;
  const int niceness = getpriority(PRIO_PROCESS, 0) + kBelowTheGame;
  for (int i = 0; i < std::clamp(processors - 1, 1, kMostThreads); ++i) {
    threads_.emplace_back([this, lowered, niceness](const std::stop_token& stop) {
      if (lowered) setpriority(PRIO_PROCESS, id_t(gettid()), niceness);
      now_.serve(stop);
    });
  }
  // Lowered by niceness alone, a decoder still took half of two processors from the drawing: on two, the
  // four pictures that a finale shows last doubled the cost of six frames. One that runs only when nothing
  // else would leaves the frames as they are.
  if (!lowered) return;
  spareThread_ = true;
  threads_.emplace_back([this](const std::stop_token& stop) {
    const sched_param none{};
    sched_setscheduler(0, SCHED_IDLE, &none);
    spare_.serve(stop);
  });
}

void DecodePool::post(std::function<void()> job) { now_.post(std::move(job)); }

void DecodePool::postSpare(std::function<void()> job) { (spareThread_ ? spare_ : now_).post(std::move(job)); }

void DecodePool::Queue::post(std::function<void()> job) {
  const std::lock_guard lock(mutex);
  jobs.push_back(std::move(job));
  posted.notify_one();
}

void DecodePool::Queue::serve(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    std::unique_lock lock(mutex);
    if (!posted.wait(lock, stop, [this] { return !jobs.empty(); })) return;
    const auto job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    job();
  }
}

}  // namespace engine
