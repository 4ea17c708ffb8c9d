#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace engine {

struct Armature;
class Files;
class Journal;

/// Keeps the armatures that have been read. Emptying it never harms a skeleton, which shares ownership.
class SkeletonCache {
 public:
  SkeletonCache(const Files& files, const Journal& journal);
  ~SkeletonCache();

  /// By resource path without its ending. Null, with an error in the journal, if missing or damaged.
  std::shared_ptr<const Armature> get(const std::string& file);
  /// Queues it to be read on a thread of its own, so that `get` finds it done. What is wrong with it is told
  /// by `get`.
  void prefetch(const std::string& file);
  /// Like `prefetch`, for the scene that comes next: it outlasts the next `clearBehind`.
  void readAhead(const std::string& file);
  /// Empties it of all but what was read ahead since the last time, as a step that leaves does.
  void clearBehind();
  void clear() {
    byFile_.clear();
    ahead_.clear();
  }

 private:
  struct Read {
    std::shared_ptr<const Armature> armature;
    std::string error;  ///< Empty when it was read.
  };

  void work(const std::stop_token& stop);
  /// False when nothing is queued.
  bool readLastQueued();

  const Files& files_;
  const Journal& journal_;
  std::map<std::string, std::shared_future<Read>> byFile_;
  std::set<std::string> ahead_;
  // One reader, in the order asked: the armature wanted first is ready first, and reading takes one core.
  std::mutex mutex_;
  std::condition_variable_any queued_;
  std::deque<std::packaged_task<Read()>> queue_;
  std::jthread reader_;
};

}  // namespace engine
