#pragma once

#include <string>
#include <vector>

#include "bake/sound/wave.h"

namespace bake::sound {

/// A small child's mouth is this much the size of a man's, and its formants so much higher.
constexpr double kChildMouth = 0.72;

/// Syllables such as "ha ha hee", "mm", "wee" or "bur", sung by a throat and mouth of their own: glottal
/// pulses through formant filters, so that pitch and the mouth's size move apart.
struct Vocal {
  std::string text;
  std::size_t count = 0;           ///< Syllables, the text's taken in turn; 0 for as many as it has.
  double hertz = 200;              ///< The voice's pitch where `tune` is 0.
  std::vector<double> tune = {0};  ///< Semitones over the phrase, first to last.
  double size = 1;                 ///< Of the mouth, against a small child's.
  double hold = 0.12;              ///< Seconds that a syllable sounds.
  double every = 0.17;             ///< Seconds from one syllable's start to the next.
  double droop = 2;                ///< Semitones that each syllable falls.
  double breath = 0.3;             ///< 0 to 1: how much air goes with the voice.
  double rough = 0;                ///< 0 to 1: a creaking, gurgling throat.
  double vary = 0.3;               ///< 0 to 1: how unevenly the syllables come, in time, pitch and loudness.
  double fade = 1;                 ///< Decibels that each syllable is softer than the one before.
  unsigned seed = 0;
};

/// Throws RecipeError on a syllable it cannot say.
Wave vocalise(const Vocal& vocal);

}  // namespace bake::sound
