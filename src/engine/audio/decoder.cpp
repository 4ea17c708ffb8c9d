/*
 * Borrows SDL_mixer's own loader to turn files into raw samples: the constructor opens the mixer
 * on SDL's dummy driver at the limiter's rate, which fixes the format that `decode` gets back, and
 * the destructor closes it again.
 */
#include "engine/audio/decoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>

#include "engine/audio/limiter.h"
#include "engine/core/log.h"

namespace engine {

Decoder::Decoder() {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
  if (Mix_OpenAudioDevice(Limiter::kRate, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error(Mix_GetError());
  }
}

Decoder::~Decoder() {
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<float> Decoder::decode(const std::filesystem::path& file) const {
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) {
    log::warning("cannot decode {}: {}", file.string(), Mix_GetError());
    return {};
  }
  const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
  // `alen` counts bytes: 352800 of them are 88200 floats, one second of stereo.
  std::vector<float> decoded(samples, samples + chunk->alen / sizeof(float));
  Mix_FreeChunk(chunk);
  return decoded;
}

}  // namespace engine
