#pragma once

#include <string>
#include <utility>
#include <vector>

#include "bake/baker.h"
#include "bake/sound/wave.h"

namespace bake::sound {

/// The outside programs that make sound. Source text reaches them only as checked arguments or data.
class Studio {
 public:
  explicit Studio(const Workbench& bench) : bench_(bench) {}

  /// The line, spoken, without silence at its ends.
  Wave speak(const std::string& line, double speed) const;
  /// The line in a character's voice: a man's, with its pitch following `hertz` from the first syllable to
  /// the last, and its mouth made `mouth` times as large (formants and pace rise together), its sounds
  /// drawn out `stretch` times as long.
  Wave speakAs(const std::string& line, const std::vector<double>& hertz, double mouth,
               double stretch = 1) const;

  struct Sentence {
    Wave wave;
    std::size_t lastWord;  ///< The sample at which its last word starts.
    /// Where each silence between two of its phrases starts and ends.
    std::vector<std::pair<std::size_t, std::size_t>> pauses;
  };
  /// Each sentence spoken on its own, as `speak` speaks a line, and played `lower` semitones lower and so
  /// much slower, as if from a larger mouth.
  std::vector<Sentence> speakSentences(const std::vector<std::string>& sentences, double speed,
                                       double lower) const;

  Wave sox(const std::string& effects) const;
  Wave sox(const Wave& input, const std::string& effects) const;

  /// Plays a MIDI file dry and in mono.
  Wave playPhrase(const std::string& midi) const;
  /// Plays an ABC tune in a room, as a seamless loop. Its samples alternate between left and right.
  Wave playTune(const std::string& abc) const;

  /// Leaves `wave` as the bench's result, an MP3 that loops without a gap.
  void encode(const Wave& wave, int channels = 1) const;
  /// The same for a wave that loops: the encoder hears its end before its start and its start after its end,
  /// so that the seam is coded like any other moment of it instead of as a jump out of silence and back.
  void encodeLoop(const Wave& wave, int channels = 1) const;

 private:
  Wave runSox(const std::string& input, const std::string& effects) const;
  /// Runs Festival on these Scheme expressions, with the voice chosen and set to `speed`.
  std::string runFestival(double speed, std::vector<std::string> expressions) const;
  Wave synthesise(const std::string& midi, bool reverb) const;

  const Workbench& bench_;
};

}  // namespace bake::sound
