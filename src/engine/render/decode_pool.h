#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads that decode pictures. Jobs that have not begun when it is destroyed never run.
class DecodePool {
 public:
  DecodePool();
  void post(std::function<void()> job);
  /// For a picture that is shown only some frames from now. On a few processors, where any decoder takes
  /// its processor from the drawing, it is decoded only in the time that frames leave over.
  void postSpare(std::function<void()> job);

 private:
  struct Queue {
    std::mutex mutex;
    std::condition_variable_any posted;
    std::deque<std::function<void()>> jobs;

    void post(std::function<void()> job);
    void serve(const std::stop_token& stop);
  };

  Queue now_;
  Queue spare_;
  bool spareThread_ = false;
  // Last, so that the threads stop before the queues go.
  std::vector<std::jthread> threads_;
};

}  // namespace engine
