/*
 * Plays sounds through SDL_mixer from a single worker thread. Each call on the device only queues
 * a task, so tasks run in the order of the calls, and the cache, the channel table and the stem
 * volumes are the worker's alone while it runs and need no lock. A sound's chunk goes from the
 * cache to a free channel, and is freed once neither holds it. The summed output passes through
 * the limiter on SDL's audio thread.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/limiter.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = Limiter::kRate;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 48;
// About 29.7 seconds of decoded sound, at 352800 bytes a second of float stereo.
constexpr std::size_t kCacheBytes = 10 << 20;

using Path = std::filesystem::path;
using Chunk = std::shared_ptr<Mix_Chunk>;

/// Runs tasks in order on a thread of its own.
class Worker {
 public:
  void post(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    wake_.notify_one();
  }

 private:
  void run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // On a stop request the wait still returns true if tasks are queued, hence the second check:
    // tasks not yet begun are dropped.
    while (wake_.wait(lock, stop, [this] { return !tasks_.empty(); }) && !stop.stop_requested()) {
      const auto task = std::move(tasks_.front());
      tasks_.pop_front();
      // Unlocked while the task runs, or `post` would hold up the game until a file is decoded.
      lock.unlock();
      task();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> tasks_;
  // Last, so that the queue and its lock exist before the thread starts, and the join on
  // destruction comes before they go.
  std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

/// Decoded sounds; the least recently played are dropped first.
class ChunkCache {
 public:
  Chunk get(const Path& file) {
    if (const auto found = std::ranges::find(entries_, file, &Entry::file); found != entries_.end()) {
      entries_.splice(entries_.begin(), entries_, found);
      return found->chunk;
    }
    Chunk chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!chunk) {
      log::warning("cannot decode {}: {}", file.string(), Mix_GetError());
      return nullptr;
    }
    entries_.push_front({file, chunk});
    bytes_ += chunk->alen;
    // A chunk above the limit by itself, say of 12 MiB, empties the whole list, its own entry too;
    // the caller's share still keeps it alive.
    shrinkTo(kCacheBytes);
    return chunk;
  }

  void shrinkTo(std::size_t bytes) {
    while (bytes_ > bytes) {
      bytes_ -= entries_.back().chunk->alen;
      entries_.pop_back();
    }
  }

 private:
  struct Entry {
    Path file;
    Chunk chunk;
  };
  std::list<Entry> entries_;
  std::size_t bytes_ = 0;
};

/// Closes the output that `openMixerDevice` opened.
struct Output {
  ~Output() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

/// Every mixer call is made on the worker, so decoding a file never costs the game a frame.
/// The mix is summed in floating point, and limited before it leaves.
class MixerDevice final : public AudioDevice {
 public:
  MixerDevice() {
    Mix_SetPostMix(
        [](void* limiter, Uint8* stream, int bytes) {
          static_cast<Limiter*>(limiter)->process(
              {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
        },
        &limiter_);
  }

  void play(SoundHandle sound, const Path& file, bool loop, Stem stem) override {
    worker_.post([=, this] {
      // Channels are given back only here and in `uncache`, since nothing reports that a sound has
      // ended. A paused one counts as playing and keeps its channel.
      releaseIdleChannels();
      const Chunk chunk = cache_.get(file);
      if (!chunk) return;
      // Its volume is set first, so that it never starts at another stem's.
      const auto free = std::ranges::find(channels_, nullptr, &Channel::chunk);
      // With all 48 channels taken the new sound is dropped, and no older one is cut off.
      if (free == channels_.end()) return;
      const auto channel = static_cast<int>(free - channels_.begin());
      Mix_Volume(channel, volumes_[static_cast<std::size_t>(stem)]);
      // The channel's share of the chunk keeps the samples in memory even if the cache drops them.
      if (Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0) >= 0) *free = {sound, stem, chunk};
    });
  }

  void stop(SoundHandle sound) override {
    onChannel(sound, [](int channel) { Mix_HaltChannel(channel); });
  }

  void setPaused(SoundHandle sound, bool paused) override {
    onChannel(sound, paused ? Mix_Pause : Mix_Resume);
  }

  void playMusic(const Path& file) override {
    worker_.post([=, this] {
      // The new file is loaded first; then freeing the old music halts it.
      music_.reset(Mix_LoadMUS(file.c_str()));
      if (!music_ || Mix_PlayMusic(music_.get(), -1) != 0) {
        log::warning("cannot play {}: {}", file.string(), Mix_GetError());
      }
    });
  }

  void stopMusic() override {
    worker_.post([this] { music_.reset(); });
  }

  void setMusicPaused(bool paused) override { worker_.post(paused ? Mix_PauseMusic : Mix_ResumeMusic); }

  void setVolume(Stem stem, float volume) override {
    worker_.post([=, this] {
      // Kept for sounds that start later. Until a first call the level is 0; a volume of 0.5
      // becomes 64 of 128.
      volumes_[static_cast<std::size_t>(stem)] = mixerVolume(volume);
      if (stem == Stem::music) Mix_VolumeMusic(mixerVolume(volume));
      for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].chunk && channels_[i].stem == stem)
          Mix_Volume(static_cast<int>(i), mixerVolume(volume));
      }
    });
  }

  void uncache() override {
    worker_.post([this] {
      // First, since a finished sound's channel would still hold its chunk in memory.
      releaseIdleChannels();
      cache_.shrinkTo(0);
    });
  }

 private:
  struct Channel {
    SoundHandle sound = SoundHandle::none;
    Stem stem = Stem::effect;
    Chunk chunk;
  };

  void onChannel(SoundHandle sound, void (*act)(int channel)) {
    worker_.post([=, this] {
      const auto found = std::ranges::find(channels_, sound, &Channel::sound);
      if (found != channels_.end()) act(static_cast<int>(found - channels_.begin()));
    });
  }

  void releaseIdleChannels() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
      if (Mix_Playing(static_cast<int>(i)) == 0) channels_[i] = {};
    }
  }

  // Destroyed from the bottom up: the worker stops first, the output closes, and then the limiter that it
  // called goes.
  Limiter limiter_{kMixCeiling};
  // Ahead of the cache, channels and music, so that these are freed while the mixer is still open.
  Output output_;
  ChunkCache cache_;
  std::array<Channel, kChannels> channels_;
  std::array<int, kStems> volumes_{};
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
  Worker worker_;
};

}  // namespace

std::unique_ptr<AudioDevice> openMixerDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warning("playing without sound: {}", SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    log::warning("playing without sound: {}", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The mixer starts with 8 channels; the indices of `channels_` need all of these to exist.
  Mix_AllocateChannels(kChannels);
  return std::make_unique<MixerDevice>();
}

}  // namespace engine
