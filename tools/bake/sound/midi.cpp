/*
 * Writes a phrase of notes as a one-track MIDI file, and measures how long a tune's MIDI file
 * lasts. writeMidi turns steps into keys and feeds them to a TrackWriter, which holds back waiting
 * time until the next event and adds the headers at the end. For tuneSeconds, a Reader hands out
 * chunks, readTiming gathers tempo, metre and the start of the last note into one Timing, and the
 * length follows in whole bars.
 */
#include "bake/sound/midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>

#include "bake/lines.h"
#include "bake/sound/recipe.h"

namespace bake::sound {
namespace {

// General MIDI programs, counted from 0 as the file stores them.
const std::map<std::string, int> kPrograms{
    {"piano", 0},       {"celesta", 8},     {"glockenspiel", 9}, {"musicbox", 10}, {"vibraphone", 11},
    {"marimba", 12},    {"xylophone", 13},  {"bells", 14},       {"organ", 16},    {"accordion", 21},
    {"harmonica", 22},  {"guitar", 24},     {"bass", 32},        {"violin", 40},   {"pizzicato", 45},
    {"harp", 46},       {"timpani", 47},    {"strings", 48},     {"choir", 52},    {"oohs", 53},
    {"trumpet", 56},    {"trombone", 57},   {"tuba", 58},        {"brass", 61},    {"bassoon", 70},
    {"clarinet", 71},   {"piccolo", 72},    {"flute", 73},       {"panflute", 75}, {"bottle", 76},
    {"whistle", 78},    {"ocarina", 79},    {"banjo", 105},      {"kalimba", 108}, {"tinkle", 112},
    {"steeldrum", 114}, {"woodblock", 115}, {"seashore", 122},   {"birds", 123},   {"telephone", 124},
    {"crowd", 126}};

// Keys of the General MIDI percussion set: on the drum channel a key picks an instrument, not a
// pitch.
const std::map<std::string, int> kDrums{
    {"kick", 36},  {"stick", 37}, {"snare", 38},      {"clap", 39},    {"hat", 42},     {"tom", 45},
    {"crash", 49}, {"ride", 51},  {"tambourine", 54}, {"cymbal", 55},  {"cowbell", 56}, {"rattle", 58},
    {"bongo", 60}, {"conga", 63}, {"cabasa", 69},     {"maracas", 70}, {"guiro", 74},   {"claves", 75},
    {"block", 76}, {"cuica", 78}, {"triangle", 81},   {"shaker", 82},  {"jingle", 83},  {"belltree", 84}};

constexpr int kDrumChannel = 9;
constexpr int kNoteOff = 0x80;
constexpr int kNoteOn = 0x90;
constexpr int kProgramChange = 0xc0;
constexpr int kChannelPressure = 0xd0;
constexpr int kSystem = 0xf0;
constexpr int kMeta = 0xff;
constexpr int kEndOfTrack = 0x2f;
constexpr int kTempo = 0x51;
constexpr int kMetre = 0x58;
constexpr int kVelocity = 100;
/// At the default tempo of two quarters a second, this makes a tick one millisecond.
constexpr std::uint32_t kTicksPerQuarter = 500;
constexpr std::uint32_t kRingOutTicks = 1500;

int drumKey(const std::string& name) {
  if (!kDrums.contains(name)) throw RecipeError("unknown drum \"" + name + '"');
  return kDrums.at(name);
}

int noteKey(const std::string& name, int transpose) {
  // A letter's place in the string is its semitone above C, with spaces for the black keys: F is
  // 5. So F#4 is 12 * 5 + 5 + 1 = 66.
  const std::size_t semitone = std::string_view("C D EF G A B").find(name.front());
  const std::string sign = name.size() > 2 ? name.substr(1, name.size() - 2) : "";
  const int octave = name.back() - '0';
  const int shift = transpose + (sign == "#") - (sign == "b");
  const int key = 12 * (octave + 1) + static_cast<int>(semitone) + shift;
  // The octave limit is for the name as written, the range 0 to 127 for the key after transposing.
  const bool isNote = semitone != std::string_view::npos && octave >= 0 && octave <= 8 &&
                      (sign.empty() || sign == "#" || sign == "b");
  if (!isNote || key < 0 || key > 127) throw RecipeError('"' + name + "\" is not a note such as C5 or F#4");
  return key;
}

// Highest byte first: 500 in two bytes is 0x01 0xf4.
std::string bigEndian(std::size_t value, int bytes) {
  std::string result;
  while (bytes-- > 0) result += static_cast<char>(value >> (8 * bytes));
  return result;
}

class TrackWriter {
 public:
  void wait(std::uint32_t ticks) { pending_ += ticks; }

  void event(std::initializer_list<int> bytes) {
    // The delay goes before its event, seven bits to a byte, highest first, with 0x80 on all but
    // the last: 1500 is 0x8b 0x5c. These four bytes hold delays below 2^28 ticks.
    for (int shift = 21; shift > 0; shift -= 7) {
      if (pending_ >> shift != 0) track_ += static_cast<char>(pending_ >> shift | 0x80);
    }
    track_ += static_cast<char>(pending_ & 0x7f);
    pending_ = 0;
    for (const int byte : bytes) track_ += static_cast<char>(byte);
  }

  // Time waited after the last event is not in the file, so a track must close with an event.
  std::string file() const {
    return "MThd" + bigEndian(6, 4) + bigEndian(0, 2) + bigEndian(1, 2) + bigEndian(kTicksPerQuarter, 2) +
           "MTrk" + bigEndian(track_.size(), 4) + track_;
  }

 private:
  std::string track_;
  std::uint32_t pending_ = 0;
};

// A cursor over bytes it does not own; they must outlive it and the parts taken from it.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  bool done() const { return rest_.empty(); }

  Reader take(std::size_t count) {
    if (count > rest_.size()) throw RecipeError("the MIDI file is cut short");
    const Reader part(rest_.substr(0, count));
    rest_.remove_prefix(count);
    return part;
  }

  std::uint32_t number(std::size_t bytes) {
    std::uint32_t value = 0;
    for (const char byte : take(bytes).rest_) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
  }

  // Reads what TrackWriter writes for a delay: 0x83 0x60 is 3 * 128 + 96 = 480.
  std::uint32_t variableNumber() {
    std::uint32_t value = 0;
    for (std::uint32_t byte = 0x80; (byte & 0x80) != 0;) {
      byte = number(1);
      value = value << 7 | (byte & 0x7f);
    }
    return value;
  }

  Reader chunk() {
    take(4);
    return take(number(4));
  }

 private:
  std::string_view rest_;
};

struct Timing {
  // Sets, so that a tempo or metre repeated with the same value still counts as one.
  std::set<std::uint32_t> quarterMicroseconds;
  std::set<double> barQuarters;
  std::uint32_t lastNoteTick = 0;
};

/// Enough for abc2midi's files, which give every event its status byte.
void readTiming(Reader track, Timing& timing) {
  for (std::uint32_t tick = 0; !track.done();) {
    tick += track.variableNumber();
    const std::uint32_t status = track.number(1);
    const std::uint32_t kind = status & 0xf0;
    if (kind == kNoteOn) timing.lastNoteTick = std::max(timing.lastNoteTick, tick);
    if (kind != kSystem) {
      // These two kinds carry one data byte, the other channel messages two. A wrong count would
      // misread all that follows.
      track.take(kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
      continue;
    }
    const std::uint32_t type = status == kMeta ? track.number(1) : 0;
    // Taken whole, so that the track goes on at the next event however much of the data is read.
    Reader data = track.take(track.variableNumber());
    if (type == kTempo) timing.quarterMicroseconds.insert(data.number(3));
    if (type == kMetre) {
      // The second byte is an exponent of two: 6/8 comes as 6 and 3, giving 6 * 4 / 8 = 3
      // quarters.
      const double beats = data.number(1);
      timing.barQuarters.insert(beats * 4 / std::exp2(data.number(1)));
    }
  }
}

}  // namespace

bool isInstrument(const std::string& name) { return name == "drums" || kPrograms.contains(name); }

// The instrument must satisfy isInstrument, or at() throws std::out_of_range.
MidiFile writeMidi(const Phrase& phrase) {
  const bool drums = phrase.instrument == "drums";
  const int channel = drums ? kDrumChannel : 0;
  TrackWriter track;
  track.event({kProgramChange | channel, drums ? 0 : kPrograms.at(phrase.instrument)});
  double seconds = 0;
  // A step such as "C4+E4:2" is a chord of two beats; "r" is a rest, and a length left out is 1.
  for (const std::string& step : split(phrase.notes)) {
    const std::size_t colon = step.find(':');
    const double beats = colon == std::string::npos ? 1 : toNumber(step.substr(colon + 1));
    if (beats <= 0 || beats > 1000) throw RecipeError('"' + step + "\" has an impossible length");
    std::vector<int> keys;
    for (const std::string& name : split(step.substr(0, colon), "+")) {
      if (name != "r") keys.push_back(drums ? drumKey(name) : noteKey(name, phrase.transpose));
    }
    for (const int key : keys) track.event({kNoteOn | channel, key, kVelocity});
    // A tick is a millisecond: 1.5 beats of 0.4 s wait 600 ticks. Rounding is per step, while
    // `seconds` adds up the exact lengths.
    track.wait(static_cast<std::uint32_t>(std::lround(beats * phrase.beatSeconds * 1000)));
    for (const int key : keys) track.event({kNoteOff | channel, key, 0});
    seconds += beats * phrase.beatSeconds;
  }
  // Leaves the last notes time to fade; the returned seconds do not include it.
  track.wait(kRingOutTicks);
  track.event({kMeta, kEndOfTrack, 0});
  return {.bytes = track.file(), .seconds = seconds};
}

double tuneSeconds(std::string_view midi) {
  Reader file(midi);
  Reader header = file.chunk();
  header.take(4);
  const double ticksPerQuarter = header.number(2);
  Timing timing;
  while (!file.done()) readTiming(file.chunk(), timing);
  if (timing.quarterMicroseconds.size() != 1 || timing.barQuarters.size() != 1) {
    throw RecipeError("a tune must have one tempo (Q:) and one metre (M:)");
  }
  const double barQuarters = *timing.barQuarters.begin();
  // The bar in which the last note starts counts whole: at 480 ticks a quarter and 3 quarters a
  // bar, tick 7200 is 5 bars in, so there are 6. At half a second a quarter that makes 9 seconds.
  const double bars = std::floor(timing.lastNoteTick / ticksPerQuarter / barQuarters) + 1;
  return bars * barQuarters * *timing.quarterMicroseconds.begin() / 1e6;
}

}  // namespace bake::sound
