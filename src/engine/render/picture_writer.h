#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/image.h"

namespace engine {

/// Encodes and writes pictures on a thread of its own, in the order they came, since a PNG takes far longer
/// than a frame. Whatever is still waiting is written before it is destroyed.
class PictureWriter {
 public:
  PictureWriter();
  ~PictureWriter();
  PictureWriter(const PictureWriter&) = delete;
  PictureWriter& operator=(const PictureWriter&) = delete;

  /// Sets `written` once the file is done with, whether or not it could be written.
  void post(std::filesystem::path file, Image image, std::shared_ptr<std::atomic<bool>> written);
  /// Returns once every picture posted so far is on disk, or has failed.
  void finish();

  struct Outcome {
    std::filesystem::path file;
    bool saved;
  };
  /// The pictures that are done with since the last call, in order, each saved or not.
  std::vector<Outcome> takeOutcomes();

 private:
  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  struct Job {
    std::filesystem::path file;
    Image image;
    std::shared_ptr<std::atomic<bool>> written;
  };
  std::deque<Job> waiting_;
  std::vector<Outcome> outcomes_;
  bool writing_ = false;
  std::jthread thread_;
};

}  // namespace engine
