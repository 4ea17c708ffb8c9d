#include "bake/sound/studio.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <regex>

#include "bake/lines.h"
#include "bake/sound/midi.h"
#include "bake/sound/recipe.h"

namespace bake::sound {
namespace {

constexpr auto kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
/// Festival takes ten times as long to start with its default heap.
constexpr auto kFestivalHeap = "500000";
/// sox works in integers, so its filters need room above the signal.
constexpr double kHeadroom = 0.125;

/// Only these and numbers get through to sox: some of its other effects read and write files.
constexpr std::string_view kSoxEffects =
    "synth fade gain pad trim repeat reverse speed pitch tempo bend tremolo reverb echo echos chorus flanger "
    "phaser overdrive highpass lowpass bandpass bandreject equalizer bass treble";
constexpr std::string_view kSoxWords =
    "sine square triangle sawtooth trapezium exp whitenoise pinknoise brownnoise pluck mix amod fmod "
    "q h t l p -s -t -1 -2";

std::vector<std::string> checkedSoxEffects(const std::string& effects) {
  const auto isIn = [](std::string_view list, const std::string& word) {
    return std::ranges::count(split(list), word) > 0;
  };
  std::vector<std::string> words = split(effects);
  if (words.empty() || !isIn(kSoxEffects, words.front())) {
    throw RecipeError("expected one of these sox effects: " + std::string(kSoxEffects));
  }
  const std::regex number("[-+%.0-9][-+%.0-9:/,khq]*");
  for (const std::string& word : words) {
    if (!isIn(kSoxEffects, word) && !isIn(kSoxWords, word) && !std::regex_match(word, number)) {
      throw RecipeError("sox may not be given \"" + word + '"');
    }
  }
  return words;
}

Wave readWave(const std::filesystem::path& file) {
  const std::string bytes = readFile(file);
  Wave wave{.samples = std::vector<float>(bytes.size() / sizeof(float)),
            .length = bytes.size() / sizeof(float)};
  if (wave.length == 0) throw RecipeError("no sound came out");
  std::memcpy(wave.samples.data(), bytes.data(), wave.length * sizeof(float));
  return wave;
}

void writeWave(const std::filesystem::path& file, const Wave& wave) {
  writeFile(file, {reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float)});
}

/// Festival's intonation for a character: its pitch walks evenly through `tune_points` over the utterance.
constexpr auto kTuneTargets = R"((begin
  (define (tune_walk points x)
    (if (or (< x 1) (null? (cdr (cdr points))))
        (+ (car points) (* (if (< x 1) x 1) (- (car (cdr points)) (car points))))
        (tune_walk (cdr points) (- x 1))))
  (define (tune_at progress) (tune_walk tune_points (* progress (- (length tune_points) 1))))
  (define (tune_targets utt syllable)
    (let ((whole (item.feat (utt.relation.last utt 'Segment) 'end))
          (start (item.feat syllable 'syllable_start))
          (end (item.feat syllable 'syllable_end)))
      (list (list (+ start 0.01) (tune_at (/ start whole)))
            (list (/ (+ start end) 2) (tune_at (/ (+ start end) 2 whole)))
            (list (- end 0.01) (tune_at (/ end whole))))))
  (voice_kal_diphone)
  (Parameter.set 'Int_Target_Method Int_Targets_General)
  (set! int_general_params (list (list 'targ_func tune_targets)))))";

/// Frames of its own sound laid before and after a loop for the encoder. Two MP3 frames cover the window of
/// the frame that holds the seam; the encoder's tag cannot skip many more.
constexpr std::size_t kLoopWrap = 2304;

/// Widens the silence that the encoder's tag says it added at the ends, so that a player skips `lead` more
/// samples at the start and `tail` more at the end.
std::string withGaplessTrim(std::string mp3, std::size_t lead, std::size_t tail) {
  constexpr std::size_t kLameOffset = 120;
  constexpr std::size_t kTrimOffset = kLameOffset + 21;
  constexpr std::size_t kCrcOffset = kLameOffset + 34;
  constexpr std::size_t kMostTrim = 0xfff;

  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(mp3.at(at)); };
  if (mp3.size() < 4 || byte(0) != 0xff || (byte(1) & 0xe0) != 0xe0)
    throw RecipeError("lame wrote no MP3 frame");
  const bool mono = (byte(3) >> 6) == 3;
  const bool version1 = (byte(1) >> 3 & 3) == 3;
  const std::size_t tag = 4 + (version1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
  const std::string_view view(mp3);
  if ((view.substr(tag, 4) != "Info" && view.substr(tag, 4) != "Xing") ||
      view.substr(tag + kLameOffset, 4) != "LAME") {
    throw RecipeError("lame wrote no encoder tag");
  }
  const std::size_t at = tag + kTrimOffset;
  const std::size_t trims = byte(at) << 16 | byte(at + 1) << 8 | byte(at + 2);
  const std::size_t delay = (trims >> 12) + lead;
  const std::size_t padding = (trims & kMostTrim) + tail;
  if (delay > kMostTrim || padding > kMostTrim) throw RecipeError("the encoder's tag cannot skip so much");
  const std::size_t widened = delay << 12 | padding;
  for (int i = 0; i < 3; ++i) mp3[at + i] = static_cast<char>(widened >> (16 - 8 * i) & 0xff);

  // The tag's own check sum covers the frame up to it: CRC-16 with the reversed polynomial 0xa001.
  unsigned crc = 0;
  for (std::size_t i = 0; i < tag + kCrcOffset; ++i) {
    crc ^= byte(i);
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? crc >> 1 ^ 0xa001 : crc >> 1;
  }
  mp3[tag + kCrcOffset] = static_cast<char>(crc >> 8);
  mp3[tag + kCrcOffset + 1] = static_cast<char>(crc & 0xff);
  return mp3;
}

/// Words that the narrator's voice says unclearly or wrongly as its lexicon has them: its "four" sounds like
/// "far", the "dough" of "doughnut" like "down" unless the diphthong starts nearer the middle of the mouth
/// and lasts, and a "d" that begins an unstressed syllable after "n" like "j" ("kanji", "noo-jels"), so that
/// it closes the syllable before instead. Its "bow" is the bow of bowing, not of a bow tie, and its
/// "Nibbleton" has a syllable too many.
constexpr auto kNarratorWords = R"((begin
  (lex.add.entry '("four" n (((f ow r) 1))))
  (lex.add.entry '("doughnut" n (((d ah w w) 1) ((n ah t) 0))))
  (lex.add.entry '("doughnuts" n (((d ah w) 1) ((n ah t s) 0))))
  (lex.add.entry '("candy" n (((k ae n d) 1) ((iy) 0))))
  (lex.add.entry '("landing" n (((l ae n d) 1) ((ih ng) 0))))
  (lex.add.entry '("noodles" n (((n uw d) 1) ((ax l z) 0))))
  (lex.add.entry '("bow" n (((b ow) 1))))
  (lex.add.entry '("nibbleton" n (((n ih) 1) ((b ax l) 0) ((t ax n) 0))))))";

/// Prints where the pauses between a sentence's phrases start and end, and where its last word starts.
constexpr auto kSentenceReport = R"((define (report_sentence u)
  (mapcar (lambda (s)
            (if (and (string-equal (item.name s) "pau") (item.prev s) (item.next s))
                (format t "pause %f %f\n" (item.feat s "segment_start") (item.feat s "end"))))
          (utt.relation.items u 'Segment))
  (format t "last word %f\n"
          (item.feat (utt.relation.last u 'Word) "R:SylStructure.daughter1.daughter1.segment_start"))))";

void checkLine(const std::string& line) {
  if (!std::regex_match(line, std::regex("[A-Za-z0-9][A-Za-z0-9 .,!?'-]*"))) {
    throw RecipeError("a spoken line may hold only letters, digits and . , ! ? ' -");
  }
}

}  // namespace

Wave Studio::speakAs(const std::string& line, const std::vector<double>& hertz, double mouth,
                     double stretch) const {
  checkLine(line);
  std::string points;
  // The voice is sped up afterwards, which raises its pitch as much as its formants.
  for (const double value : hertz) points += fmt::format(" {:.1f}", value * mouth);
  if (hertz.size() == 1) points += points;
  bench_.run({"festival", "--heap", kFestivalHeap, "-b", kTuneTargets, "(set! tune_points '(" + points + "))",
              fmt::format("(Parameter.set 'Duration_Stretch {:.4f})", stretch),
              "(utt.save.wave (SynthText \"" + line + "\") \"spoken.wav\" 'riff)"});
  Wave wave = runSox("spoken.wav", fmt::format("speed {:.4f} gain -9 highpass 90", 1 / mouth));
  wave.trimStart();
  wave.trimEnd();
  return wave;
}

std::string Studio::runFestival(double speed, std::vector<std::string> expressions) const {
  std::vector<std::string> command = {
      "festival",
      "--heap",
      kFestivalHeap,
      "-b",
      "(voice_cmu_us_slt_arctic_hts)",
      fmt::format("(set! hts_engine_params (cons '(\"-r\" {:.3f}) hts_engine_params))", speed)};
  std::ranges::move(expressions, std::back_inserter(command));
  return bench_.run(command);
}

Wave Studio::speak(const std::string& line, double speed) const {
  checkLine(line);
  runFestival(speed, {"(utt.save.wave (SynthText \"" + line + "\") \"spoken.wav\" 'riff)"});
  Wave wave = runSox("spoken.wav", "gain -9 highpass 70");
  wave.trimStart();
  wave.trimEnd();
  return wave;
}

std::vector<Studio::Sentence> Studio::speakSentences(const std::vector<std::string>& sentences, double speed,
                                                     double lower) const {
  std::vector<std::string> expressions = {kNarratorWords, kSentenceReport};
  for (std::size_t i = 0; i < sentences.size(); ++i) {
    checkLine(sentences[i]);
    expressions.push_back(fmt::format(
        "(let ((u (SynthText \"{}\"))) (utt.save.wave u \"sentence{}.wav\" 'riff) (report_sentence u))",
        sentences[i], i));
  }
  const std::string printed = runFestival(speed, expressions);
  // Played slower by the ratio that lowers it, so every moment that Festival names comes later by as much.
  const double slower = semitoneRatio(lower);
  const auto sample = [&](const std::ssub_match& seconds) { return toSamples(toNumber(seconds) * slower); };
  std::vector<Sentence> spoken;
  std::vector<std::pair<std::size_t, std::size_t>> pauses;
  const std::regex report("(pause|last word) ([0-9.]+)(?: ([0-9.]+))?");
  for (auto found = std::sregex_iterator(printed.begin(), printed.end(), report);
       found != std::sregex_iterator(); ++found) {
    if ((*found)[1] == "pause") {
      pauses.emplace_back(sample((*found)[2]), sample((*found)[3]));
      continue;
    }
    Wave wave = runSox(fmt::format("sentence{}.wav", spoken.size()),
                       fmt::format("gain -9 highpass 70 speed {:.4f}", 1 / slower));
    const std::size_t before = wave.samples.size();
    wave.trimStart();
    const std::size_t dropped = before - wave.samples.size();
    wave.trimEnd();
    const auto trimmed = [&](std::size_t at) { return at - std::min(at, dropped); };
    Sentence sentence{.wave = std::move(wave), .lastWord = trimmed(sample((*found)[2]))};
    for (const auto& [start, end] : pauses) sentence.pauses.emplace_back(trimmed(start), trimmed(end));
    pauses.clear();
    spoken.push_back(std::move(sentence));
  }
  if (spoken.size() != sentences.size())
    throw RecipeError("the synthesiser spoke " + std::to_string(spoken.size()) + " of the sentences");
  return spoken;
}

Wave Studio::runSox(const std::string& input, const std::string& effects) const {
  std::vector<std::string> command = split("sox -R -V1 " + input + " -r 44100 -c 1 out.f32");
  std::ranges::move(checkedSoxEffects(effects), std::back_inserter(command));
  bench_.run(command);
  return readWave(bench_.file("out.f32"));
}

Wave Studio::sox(const std::string& effects) const {
  // A synth without a length would run for ever.
  return runSox("-r 44100 -c 1 -n", effects + " trim 0 60");
}

Wave Studio::sox(const Wave& input, const std::string& effects) const {
  Wave quiet = input;
  quiet.normalise(kHeadroom);
  writeWave(bench_.file("in.f32"), quiet);
  return runSox("-r 44100 -c 1 in.f32", effects);
}

Wave Studio::synthesise(const std::string& midi, bool reverb) const {
  writeFile(bench_.file("play.mid"), midi);
  bench_.run({"fluidsynth", "-niq",
              "-g",         "0.5",
              "-r",         "44100",
              "-R",         reverb ? "1" : "0",
              "-C",         "0",
              "-o",         "synth.dynamic-sample-loading=1",
              "-o",         "synth.lock-memory=0",
              "-T",         "raw",
              "-O",         "float",
              "-F",         "played.f32",
              kSoundFont,   "play.mid"});
  return readWave(bench_.file("played.f32"));
}

Wave Studio::playPhrase(const std::string& midi) const {
  const Wave stereo = synthesise(midi, false);
  Wave mono;
  for (std::size_t i = 0; i + 1 < stereo.samples.size(); i += 2) {
    mono.samples.push_back(stereo.samples[i] + stereo.samples[i + 1]);
  }
  return mono;
}

Wave Studio::playTune(const std::string& abc) const {
  writeFile(bench_.file("tune.abc"), abc);
  // abc2midi only warns of a bar of the wrong length, and succeeds even after an error.
  for (const std::string& line : split(bench_.run({"abc2midi", "tune.abc", "-o", "tune.mid"}), "\n")) {
    if (line.starts_with("Error") || line.starts_with("Warning")) throw RecipeError(line);
  }
  const std::string midi = readFile(bench_.file("tune.mid"));
  Wave wave = synthesise(midi, true);
  wave.length = 2 * toSamples(tuneSeconds(midi));
  wave.wrapRound();
  return wave;
}

void Studio::encode(const Wave& wave, int channels) const {
  writeWave(bench_.file("final.f32"), wave);
  bench_.run(
      {"sox", "-D", "-r", "44100", "-c", std::to_string(channels), "final.f32", "-b", "16", "final.wav"});
  bench_.run(
      {"lame", "--quiet", "--noreplaygain", channels == 1 ? "-V2" : "-V5", "final.wav", bench_.output});
}

void Studio::encodeLoop(const Wave& wave, int channels) const {
  const auto width = static_cast<std::size_t>(channels);
  const std::size_t frames = wave.samples.size() / width;
  if (frames == 0) throw RecipeError("a loop must last a while");
  Wave wrapped;
  for (std::size_t i = 0; i < frames + 2 * kLoopWrap; ++i) {
    const std::size_t from = (i + frames - kLoopWrap % frames) % frames;
    for (std::size_t channel = 0; channel < width; ++channel) {
      wrapped.samples.push_back(wave.samples[from * width + channel]);
    }
  }
  encode(wrapped, channels);
  writeFile(bench_.output, withGaplessTrim(readFile(bench_.output), kLoopWrap, kLoopWrap));
}

}  // namespace bake::sound
