#pragma once

#include <array>
#include <vector>

#include "bake/sound/wave.h"

namespace bake::sound {

constexpr int kBands = 24;
/// A sound's spectrum over time: a frame of log-mel levels every 20 ms, each frame's shape only (mean 0,
/// length 1), with the frames of silence left out.
using Spectrogram = std::vector<std::array<float, kBands>>;

Spectrogram spectrogram(const Wave& wave);

/// How alike two sounds are, at most 1: the mean correlation of their frames along the alignment in time
/// (dynamic time warping) that makes them most alike, so that a sound and a slower copy of it are alike.
double likeness(const Spectrogram& a, const Spectrogram& b);

}  // namespace bake::sound
