#include "engine/skeleton/skeleton_cache.h"

#include "engine/core/files.h"
#include "engine/core/journal.h"
#include "engine/skeleton/armature.h"

namespace engine {

SkeletonCache::SkeletonCache(const Files& files, const Journal& journal)
    : files_(files), journal_(journal), reader_([this](const std::stop_token& stop) { work(stop); }) {}

// The reader stops before the queue goes: a read that it has not begun is abandoned.
SkeletonCache::~SkeletonCache() {
  reader_.request_stop();
  reader_.join();
}

std::shared_ptr<const Armature> SkeletonCache::get(const std::string& file) {
  prefetch(file);
  const auto known = byFile_.find(file);
  // Rather than only wait, read from the far end of the queue, so that what a scene asks for at once is read
  // two at a time while the game waits for it anyway.
  while (known->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready && readLastQueued()) {
  }
  const Read& read = known->second.get();
  if (read.armature) return read.armature;
  journal_.error(read.error);
  byFile_.erase(known);
  return nullptr;
}

void SkeletonCache::prefetch(const std::string& file) {
  if (byFile_.contains(file)) return;
  std::packaged_task<Read()> task([file, path = files_.find("img/x2/" + file + ".json")]() -> Read {
    const auto json = path ? readFile(*path) : std::nullopt;
    if (!json) return {nullptr, "missing armature " + file};
    try {
      return {std::make_shared<const Armature>(Armature::parse(*json)), {}};
    } catch (const std::exception& error) {
      return {nullptr, "unreadable armature " + file + ": " + error.what()};
    }
  });
  byFile_[file] = task.get_future().share();
  const std::lock_guard lock(mutex_);
  queue_.push_back(std::move(task));
  queued_.notify_one();
}

void SkeletonCache::readAhead(const std::string& file) {
  prefetch(file);
  ahead_.insert(file);
}

void SkeletonCache::clearBehind() {
  std::erase_if(byFile_, [this](const auto& entry) { return !ahead_.contains(entry.first); });
  ahead_.clear();
}

bool SkeletonCache::readLastQueued() {
  std::unique_lock lock(mutex_);
  if (queue_.empty()) return false;
  auto task = std::move(queue_.back());
  queue_.pop_back();
  lock.unlock();
  task();
  return true;
}

void SkeletonCache::work(const std::stop_token& stop) {
  while (true) {
    std::unique_lock lock(mutex_);
    if (!queued_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
    auto task = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    task();
  }
}

}  // namespace engine
