#pragma once

#include <string>
#include <string_view>

namespace bake::sound {

bool isInstrument(const std::string& name);

/// A few notes for one General MIDI instrument: "C5 E5:2 r C5+E5+G5:4" (`:` beats, `+` chord, `r` rest).
struct Phrase {
  std::string instrument;
  std::string notes;
  double beatSeconds;
  int transpose;
};

struct MidiFile {
  std::string bytes;
  double seconds;  ///< Up to the end of the last note or rest.
};

MidiFile writeMidi(const Phrase& phrase);

/// How long the tune in a MIDI file lasts, to the end of its last bar. It must keep one tempo and metre.
double tuneSeconds(std::string_view midi);

}  // namespace bake::sound
