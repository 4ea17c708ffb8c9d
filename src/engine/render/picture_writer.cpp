#include "engine/render/picture_writer.h"

#include <sys/resource.h>
#include <unistd.h>

#include <utility>

#include "engine/core/processors.h"

namespace engine {

PictureWriter::PictureWriter()
    : thread_([this, niceness = getpriority(PRIO_PROCESS, 0) + kBelowTheGame](const std::stop_token& stop) {
        // On a few processors, a little below the game's thread, as the decoders are: a photo takes several
        // frames to encode.
        if (processorsAllowed() <= kFewProcessors) setpriority(PRIO_PROCESS, id_t(gettid()), niceness);
        work(stop);
      }) {}

PictureWriter::~PictureWriter() {
  finish();
  thread_.request_stop();
  thread_.join();
}

void PictureWriter::post(std::filesystem::path file, Image image,
                         std::shared_ptr<std::atomic<bool>> written) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back({std::move(file), std::move(image), std::move(written)});
  changed_.notify_all();
}

void PictureWriter::finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

std::vector<PictureWriter::Outcome> PictureWriter::takeOutcomes() {
  const std::lock_guard lock(mutex_);
  return std::exchange(outcomes_, {});
}

void PictureWriter::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
    const Job job = std::move(waiting_.front());
    waiting_.pop_front();
    writing_ = true;
    lock.unlock();
    // The earlier file stays if this one cannot be written.
    const bool saved = job.image.save(job.file);
    job.written->store(true);
    lock.lock();
    outcomes_.push_back({job.file, saved});
    writing_ = false;
    changed_.notify_all();
  }
}

}  // namespace engine
