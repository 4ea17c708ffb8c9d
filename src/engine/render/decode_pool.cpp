#include "engine/render/decode_pool.h"

#include <malloc.h>

namespace engine {

DecodePool::DecodePool() {
  // Pictures get memory of their own, which goes back to the system. Left to itself the allocator moves them
  // into its heaps, and the holes they leave there come to 100 MB.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  constexpr int kThreads = 3;
  for (int i = 0; i < kThreads; ++i)
    threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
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
