#include "bake/sound/performer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <regex>

#include "bake/lines.h"
#include "bake/sound/midi.h"
#include "bake/sound/voice.h"

namespace bake::sound {
namespace {

constexpr double kNarrationPeak = -3;
constexpr double kEffectPeak = -6;
constexpr double kMusicPeak = -12;
// A steady hiss at full peak would drown the narrator, so loudness is capped too.
constexpr double kEffectLoudness = -16;
constexpr double kLoopLoudness = -22;
/// How much earlier a loop may start than its recipe, for its seam to fall in a quiet moment: a stroke as
/// late as this still answers the touch that starts it.
constexpr double kLongestLead = 0.06;
/// The synthesiser's own pace: it drawls when slowed further, and a speech recogniser hears it less well.
constexpr double kNarrationSpeed = 0.9;
/// Semitones that its voice is played lower, and so much slower. Its own voice is near the top of the range
/// that a speech recogniser knows, and heard far better so: the recogniser stands in for a listener who
/// cannot say what they missed.
constexpr double kNarratorLower = 2;
/// A child of three follows about two and a half words a second, with a breath between sentences and a
/// shorter one between phrases.
constexpr double kSentencePause = 0.8;
constexpr double kPhrasePause = 0.3;
constexpr double kNarrationLeadIn = 0.05;
constexpr double kNarrationTail = 0.15;
/// Semitones that a question's and praise's last word climbs, the warm lift of speech to a small child.
constexpr double kQuestionRise = 6;
constexpr double kPraiseRise = 4;
constexpr double kShortestRise = 0.35;
/// Decibels below a syllable's peak at which it is over, for the purposes of rhythm.
constexpr double kBreathLevel = 20;
constexpr double kLongest = 60;
constexpr double kTurn = 2 * std::numbers::pi;
/// A small child's voice, where a character's pitch is 0.
constexpr double kVoiceHertz = 250;

/// Hands out a recipe's settings, and objects to any that nothing asked for.
class Settings {
 public:
  explicit Settings(const Recipe& recipe) : left_(recipe.settings) {}

  bool has(const std::string& key) const { return left_.contains(key); }

  std::string text(const std::string& key, const std::string& fallback) {
    const auto setting = left_.extract(key);
    return setting ? setting.mapped() : fallback;
  }

  double number(const std::string& key, double fallback, double least, double most) {
    return has(key) ? numbers(key, text(key, ""), least, most).front() : fallback;
  }

  double seconds(const std::string& key, double fallback) { return number(key, fallback, 0.002, kLongest); }
  double semitones(const std::string& key) { return number(key, 0, -36, 36); }

  template <class Enum>
  Enum choice(const std::string& key, const std::string& names, Enum fallback) {
    if (!has(key)) return fallback;
    const auto all = split(names);
    const auto found = std::ranges::find(all, text(key, ""));
    if (found == all.end()) throw RecipeError(key + " must be one of: " + names);
    return static_cast<Enum>(found - all.begin());
  }

  static std::vector<double> numbers(const std::string& what, const std::string& text, double least,
                                     double most) {
    std::vector<double> values;
    for (const std::string& word : split(text)) values.push_back(toNumber(word));
    const auto outside = [&](double value) { return value < least || value > most; };
    if (values.empty() || std::ranges::any_of(values, outside)) {
      throw RecipeError(fmt::format("{} must be from {} to {}", what, least, most));
    }
    return values;
  }

  void checkAllUsed() const {
    if (!left_.empty()) throw RecipeError("the setting \"" + left_.begin()->first + "\" means nothing here");
  }

 private:
  std::map<std::string, std::string> left_;
};

Wave transposed(const Wave& wave, double semitones) {
  if (semitones == 0) return wave;
  return resample(wave, [speed = semitoneRatio(semitones)](double, double) { return speed; });
}

/// Seeds each recipe's chances by its own text, so that two variants of a sound never come out alike.
unsigned seedOf(const std::string& text) {
  std::uint32_t hash = 2166136261U;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
  return hash;
}

class Performer {
 public:
  Performer(const Studio& studio, const Speaker& speaker, const std::string& fingerprint)
      : studio_(studio), speaker_(speaker), random_(seedOf(fingerprint)) {}

  /// Pitch and the mouth's size are handed down to the sources, so that they never change a sound's timing.
  Wave perform(const Recipe& recipe, double pitch, double size) {
    Settings settings(recipe);
    pitch += settings.semitones("pitch");
    size *= settings.number("size", 1, 0.3, 3);
    const bool steady = recipe.word == "tone" || recipe.word == "noise";
    Wave wave = bent(make(recipe, settings, pitch, size), settings);
    if (steady) wave.cutTo(wave.length);
    if (settings.has("len")) wave.cutTo(toSamples(settings.seconds("len", 0)));
    if (steady || settings.has("shape")) {
      applyShape(wave, settings.choice("shape", "flat pluck swell rise fall", Shape::flat));
    }
    addTremolo(wave, settings);
    if (settings.has("times")) wave = repeated(wave, settings);
    if (settings.has("scatter")) wave = scattered(wave, settings);
    if (recipe.kind == Recipe::Kind::source || wave.peak() > 1) wave.normalise();

    Wave placed;
    const double gain = decibelRatio(settings.number("gain", 0, -60, 20));
    placed.mix(wave, toSamples(settings.number("at", 0, 0, kLongest)), gain);
    settings.checkAllUsed();
    if (placed.length > toSamples(kLongest)) throw RecipeError("an effect may last a minute at most");
    return placed;
  }

 private:
  Wave make(const Recipe& recipe, Settings& settings, double pitch, double size) {
    if (recipe.kind == Recipe::Kind::source) return source(recipe, settings, pitch, size);
    Wave wave;
    for (const Recipe& part : recipe.parts) {
      wave.mix(perform(part, pitch, size), recipe.kind == Recipe::Kind::sequence ? wave.length : 0);
    }
    return recipe.kind == Recipe::Kind::filter ? filtered(wave, recipe.text) : wave;
  }

  Wave source(const Recipe& recipe, Settings& settings, double pitch, double size) {
    if (recipe.word == "rest") return {.length = toSamples(settings.seconds("len", 0.1))};
    if (recipe.text.empty()) throw RecipeError(recipe.word + " needs a text in quotes");
    if (recipe.word == "say") return speech(recipe.text, settings, pitch, size);
    if (recipe.word == "vocal") return vocal(recipe.text, settings, pitch, size);
    if (recipe.word == "sox") {
      Wave wave = transposed(studio_.sox(recipe.text), pitch);
      wave.softenEdges();
      return wave;
    }
    if (isInstrument(recipe.word)) return phrase(recipe, settings.seconds("beat", 0.1), pitch);

    auto hertz = Settings::numbers("a frequency", recipe.text, 10, 16000);
    for (double& value : hertz) value *= semitoneRatio(pitch);
    const double seconds = settings.seconds("len", 0.2);
    if (recipe.word == "noise") return noise(hertz, seconds, settings.number("q", 1, 0.1, 50), seed());
    return tone(hertz, seconds, settings.choice("wave", "sine soft buzz bell", Timbre::sine));
  }

  Wave phrase(const Recipe& recipe, double beat, double pitch) {
    const MidiFile midi = writeMidi({recipe.word, recipe.text, beat, static_cast<int>(std::lround(pitch))});
    Wave wave = studio_.playPhrase(midi.bytes);
    if (wave.peak() < 1e-4) throw RecipeError(recipe.word + " cannot play these notes");
    wave.trimEnd();
    wave.softenEdges();
    wave.length = toSamples(midi.seconds);
    return wave;
  }

  double voiceHertz(double pitch) const { return kVoiceHertz * semitoneRatio(pitch + speaker_.pitch); }

  /// The glide is the voice's own intonation, which leaves the formants where the mouth puts them. sox
  /// stretches a vowel evenly, where the synthesiser would draw out only its dying end.
  Wave speech(const std::string& line, Settings& settings, double pitch, double size) const {
    std::vector<double> tune;
    for (const double semitones : Settings::numbers("glide", settings.text("glide", "0"), -36, 36)) {
      tune.push_back(voiceHertz(pitch + semitones));
    }
    const double mouth = kChildMouth * size * speaker_.size;
    const auto spoken = [&](double stretch) {
      Wave wave = studio_.speakAs(line, tune, mouth, std::clamp(stretch, 0.25, 6.0));
      wave.trimStart(kBreathLevel);
      wave.trimEnd(kBreathLevel);
      return wave;
    };
    const auto secondsOf = [](const Wave& wave) {
      return static_cast<double>(wave.samples.size()) / kSampleRate;
    };
    // sox's tempo splices a short word audibly when it stretches it much: the synthesiser draws out its own
    // sounds instead, and sox only mends what is left.
    const double speed = settings.number("speed", 1, 0.2, 4);
    Wave wave;
    double tempo = 1;
    if (settings.has("len")) {
      const double seconds = settings.seconds("len", 0);
      wave = spoken(1);
      wave = spoken(seconds / secondsOf(wave));
      tempo = secondsOf(wave) / seconds;
    } else {
      wave = spoken(1 / (speed * mouth));
    }
    if (std::abs(tempo - 1) > 0.005)
      wave = studio_.sox(wave, fmt::format("tempo -s {:.4f}", std::clamp(tempo, 0.1, 10.0)));
    wave.softenEdges();
    return wave;
  }

  Wave vocal(const std::string& text, Settings& settings, double pitch, double size) {
    Vocal vocal{.text = text, .hertz = voiceHertz(pitch), .size = size * speaker_.size, .seed = seed()};
    if (settings.has("tune")) vocal.tune = Settings::numbers("tune", settings.text("tune", ""), -36, 36);
    vocal.count = static_cast<std::size_t>(settings.number("count", 0, 0, 100));
    vocal.hold = settings.seconds("hold", vocal.hold);
    vocal.every = settings.seconds("every", vocal.every);
    vocal.droop = settings.number("droop", vocal.droop, -24, 24);
    vocal.breath = std::clamp(settings.number("breath", vocal.breath, 0, 1) + speaker_.breath, 0.0, 1.0);
    vocal.rough = settings.number("rough", vocal.rough, 0, 1);
    vocal.vary = settings.number("vary", vocal.vary, 0, 1);
    vocal.fade = settings.number("fade", vocal.fade, -20, 20);
    return vocalise(vocal);
  }

  Wave filtered(Wave wave, const std::string& effects) {
    const bool rings = effects.find("reverb") != std::string::npos;
    wave.samples.resize(std::max(wave.samples.size(), wave.length) + toSamples(rings ? 1.5 : 0));
    Wave result = studio_.sox(wave, effects);
    const bool retimed = effects.find("echo") == std::string::npos && !wave.samples.empty();
    result.length = retimed ? wave.length * result.samples.size() / wave.samples.size() : wave.length;
    result.normalise(wave.peak());
    return result;
  }

  static Wave bent(const Wave& wave, Settings& settings) {
    if (!settings.has("glide") && !settings.has("vibrato")) return wave;
    const auto glide = Settings::numbers("glide", settings.text("glide", "0"), -36, 36);
    const double depth = settings.semitones("vibrato");
    const double rate = depth == 0 ? 0 : settings.number("rate", 7, 0.1, 200);
    return resample(wave, [&](double progress, double seconds) {
      return semitoneRatio(along(glide, progress) + depth * std::sin(kTurn * rate * seconds));
    });
  }

  static void addTremolo(Wave& wave, Settings& settings) {
    if (!settings.has("tremolo")) return;
    const double rate = settings.number("tremolo", 0, 0.1, 200);
    const double depth = settings.number("depth", 0.7, 0, 1);
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
      const double dip = (1 - std::cos(kTurn * rate * static_cast<double>(i) / kSampleRate)) / 2;
      wave.samples[i] *= static_cast<float>(1 - depth * dip);
    }
  }

  Wave repeated(const Wave& wave, Settings& settings) {
    const auto times = static_cast<std::size_t>(settings.number("times", 1, 1, 200));
    const std::size_t every = settings.has("every") ? toSamples(settings.seconds("every", 0)) : wave.length;
    const double step = settings.semitones("step");
    const double vary = settings.semitones("vary");
    const double fade = settings.number("fade", 0, -20, 20);
    Wave result;
    for (std::size_t i = 0; i < times; ++i) {
      const auto n = static_cast<double>(i);
      const double pitch = std::clamp(n * step + vary * (2 * chance() - 1), -36.0, 36.0);
      result.mix(transposed(wave, pitch), i * every, decibelRatio(-fade * n));
    }
    result.length = times * every;
    return result;
  }

  /// Each copy falls somewhere in a slot of its own: wholly random times leave holes and clumps.
  Wave scattered(const Wave& wave, Settings& settings) {
    const double count = settings.number("scatter", 1, 1, 2000);
    const double over = settings.seconds("over", 1);
    const double vary = settings.number("vary", 4, 0, 24);
    Wave result;
    for (double slot = 0; slot < count; ++slot) {
      const std::size_t at = toSamples((slot == 0 ? 0 : slot + chance()) / count * over);
      const double gain = decibelRatio(-10 * chance());
      result.mix(transposed(wave, vary * (2 * chance() - 1)), at, gain);
    }
    result.length = toSamples(over);
    return result;
  }

  unsigned seed() { return static_cast<unsigned>(random_()); }
  double chance() { return static_cast<double>(random_()) / std::mt19937::max(); }

  const Studio& studio_;
  Speaker speaker_;
  std::mt19937 random_;
};

}  // namespace

Wave performEffect(const Recipe& recipe, bool loop, const Studio& studio, const Speaker& speaker) {
  Wave wave = Performer(studio, speaker, recipe.fingerprint()).perform(recipe, 0, 1);
  const double quieter = std::min(1.0, wave.peak());
  if (quieter < 1e-3) throw RecipeError("the recipe is silent");
  if (loop) {
    wave.wrapRound();
    // Where it starts is only a phase. A seam on a stroke would hide a click there and start a play
    // mid-onset; a few milliseconds earlier it falls in the quiet before the stroke.
    wave.turn(quietLead(wave, toSamples(kLongestLead)));
  } else {
    wave.trimEnd();
    wave.softenEdges();
  }
  wave.normalise(decibelRatio(kEffectPeak));
  wave.scale(quieter * std::min(1.0, decibelRatio(loop ? kLoopLoudness : kEffectLoudness) / wave.loudness()));
  return wave;
}

/// The period of the voice around `at` in samples, or 0 where it is not voiced: the shortest lag whose
/// normalised autocorrelation is nearly the strongest between 75 and 400 Hz, so that no octave is skipped.
std::size_t periodAt(const std::vector<float>& x, std::size_t at) {
  const std::size_t shortest = kSampleRate / 400, longest = kSampleRate / 75, window = toSamples(0.03);
  if (x.size() < window + longest) return 0;
  const std::size_t start = std::min(at - std::min(at, window / 2), x.size() - window - longest);
  double energy = 0;
  for (std::size_t i = start; i < start + window; ++i) energy += x[i] * x[i];
  if (energy < 1e-7 * static_cast<double>(window)) return 0;
  std::vector<double> likeness(longest + 1);
  for (std::size_t lag = shortest; lag <= longest; ++lag) {
    double product = 0, later = 0;
    for (std::size_t i = start; i < start + window; ++i) {
      product += x[i] * x[i + lag];
      later += x[i + lag] * x[i + lag];
    }
    likeness[lag] = product / std::sqrt(energy * later + 1e-12);
  }
  const double best = *std::ranges::max_element(likeness);
  if (best < 0.6) return 0;
  for (std::size_t lag = shortest + 1; lag < longest; ++lag) {
    if (likeness[lag] >= 0.9 * best && likeness[lag] >= likeness[lag - 1] &&
        likeness[lag] >= likeness[lag + 1])
      return lag;
  }
  return 0;
}

/// Glides the voice up through the sentence's last word, or its last moment if that word is short, from the
/// pitch that the word starts on to `semitones` above it, whatever the synthesiser's own tune did there.
/// Pitch- synchronous overlap-add: grains of two periods, laid closer together, keep the mouth's shape and
/// the word's length, so that the word that must be heard is neither squeezed nor blurred.
Wave risen(const Wave& sentence, std::size_t lastWord, double semitones) {
  const std::vector<float>& x = sentence.samples;
  const std::size_t end = x.size();
  const std::size_t from = std::min(lastWord, end - std::min(end, toSamples(kShortestRise)));
  const std::size_t hop = toSamples(0.005);
  std::vector<std::size_t> track;
  for (std::size_t at = from; at < end; at += hop) track.push_back(periodAt(x, at));
  // A median of five steadies the track where a frame took the octave below or a consonant for the voice.
  std::vector<std::size_t> periods(track.size());
  for (std::size_t i = 0; i < track.size(); ++i) {
    std::vector<std::size_t> around;
    for (std::size_t j = i - std::min<std::size_t>(i, 2); j < std::min(track.size(), i + 3); ++j) {
      if (track[j] > 0) around.push_back(track[j]);
    }
    if (track[i] == 0 || around.empty()) continue;
    std::ranges::nth_element(around, around.begin() + static_cast<std::ptrdiff_t>(around.size() / 2));
    periods[i] = around[around.size() / 2];
  }
  const auto voiced = std::ranges::find_if(periods, [](std::size_t period) { return period > 0; });
  if (voiced == periods.end()) return sentence;
  const auto first = static_cast<std::size_t>(voiced - periods.begin());
  std::size_t last = periods.size() - 1;
  while (periods[last] == 0) --last;
  // The pitch that the word starts on: the middle of its first third.
  std::vector<std::size_t> opening(voiced, voiced + static_cast<std::ptrdiff_t>(1 + (last - first) / 3));
  std::erase(opening, 0);
  std::ranges::nth_element(opening, opening.begin() + static_cast<std::ptrdiff_t>(opening.size() / 2));
  const auto base = static_cast<double>(opening[opening.size() / 2]);
  const auto periodNear = [&](std::size_t at) {
    return periods[std::min(periods.size() - 1, (at - from) / hop)];
  };
  // How many times higher the voice must sound at `at`: the target over its own pitch there. Only ever
  // lifted, and never far beyond the rise, whatever a wrong period asks.
  const auto raise = [&](std::size_t at, std::size_t period) {
    const double progress =
        std::clamp((static_cast<double>(at - from) / static_cast<double>(hop) - static_cast<double>(first)) /
                       static_cast<double>(last - first + 1),
                   0.0, 1.0);
    return std::clamp(static_cast<double>(period) * semitoneRatio(semitones * progress) / base, 1.0,
                      semitoneRatio(semitones + 2));
  };

  // Grains at the voice's own pace where it is voiced, and every few milliseconds where it is not.
  const std::size_t unvoiced = toSamples(0.004);
  std::vector<std::size_t> marks;
  for (std::size_t at = from; at < end;) {
    marks.push_back(at);
    const std::size_t period = periodNear(at);
    at += period > 0 ? period : unvoiced;
  }
  std::vector<double> sum(end), weight(end);
  std::size_t nearest = 0;
  for (std::size_t at = from; at < end;) {
    const auto distance = [&](std::size_t mark) { return mark > at ? mark - at : at - mark; };
    while (nearest + 1 < marks.size() && distance(marks[nearest + 1]) <= distance(marks[nearest])) ++nearest;
    const std::size_t mark = marks[nearest];
    const std::size_t period = periodNear(mark);
    const std::size_t half = period > 0 ? period : unvoiced;
    for (std::size_t k = 0; k < 2 * half; ++k) {
      if (mark + k < half || mark + k - half >= end || at + k < half || at + k - half >= end) continue;
      const double w = 0.5 - 0.5 * std::cos(kTurn * static_cast<double>(k) / static_cast<double>(2 * half));
      sum[at + k - half] += w * x[mark + k - half];
      weight[at + k - half] += w;
    }
    at += period > 0 ? std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(
                                                    static_cast<double>(period) / raise(mark, period))))
                     : unvoiced;
  }
  Wave result = sentence;
  const std::size_t blend = toSamples(0.01);
  for (std::size_t n = from; n < end; ++n) {
    const double grains = weight[n] > 0.1 ? sum[n] / weight[n] : x[n];
    const double mix = std::min(1.0, static_cast<double>(n - from) / static_cast<double>(blend));
    result.samples[n] = static_cast<float>(std::lerp(static_cast<double>(x[n]), grains, mix));
  }
  return result;
}

/// The sentence with each pause between its phrases made at least `shortest` seconds long, by silence laid
/// into its middle, where the voice is already still. `lastWord` moves with what follows.
Wave widened(const Studio::Sentence& sentence, double shortest, std::size_t& lastWord) {
  const std::vector<float>& x = sentence.wave.samples;
  const std::size_t least = toSamples(shortest);
  Wave result;
  std::size_t copied = 0;
  lastWord = sentence.lastWord;
  for (const auto& [start, end] : sentence.pauses) {
    const std::size_t middle = std::min((start + end) / 2, x.size());
    const std::size_t added = least - std::min(least, end - std::min(end, start));
    if (middle < copied || added == 0) continue;
    result.samples.insert(result.samples.end(), x.begin() + static_cast<std::ptrdiff_t>(copied),
                          x.begin() + static_cast<std::ptrdiff_t>(middle));
    result.samples.insert(result.samples.end(), added, 0.0F);
    copied = middle;
    if (middle <= sentence.lastWord) lastWord += added;
  }
  result.samples.insert(result.samples.end(), x.begin() + static_cast<std::ptrdiff_t>(copied), x.end());
  result.length = result.samples.size();
  return result;
}

Wave performNarration(const std::string& line, bool praise, const Studio& studio) {
  std::vector<std::string> sentences;
  const std::regex sentence(" *([^.!?]+[.!?]*)");
  for (auto found = std::sregex_iterator(line.begin(), line.end(), sentence); found != std::sregex_iterator();
       ++found) {
    sentences.push_back((*found)[1]);
  }
  const auto spoken = studio.speakSentences(sentences, kNarrationSpeed, kNarratorLower);
  Wave wave{.length = toSamples(kNarrationLeadIn)};
  for (std::size_t i = 0; i < spoken.size(); ++i) {
    std::size_t lastWord = 0;
    Wave said = widened(spoken[i], kPhrasePause, lastWord);
    const char mark = sentences[i].back();
    if (mark == '?' || (praise && mark == '!')) {
      said = risen(said, lastWord, mark == '?' ? kQuestionRise : kPraiseRise);
    }
    wave.mix(said, wave.length + (i == 0 ? 0 : toSamples(kSentencePause)));
  }
  wave.samples.resize(wave.length + toSamples(kNarrationTail));
  wave.length = wave.samples.size();
  wave.normalise(decibelRatio(kNarrationPeak));
  return wave;
}

Wave performTune(const std::string& abc, const Studio& studio) {
  Wave wave = studio.playTune(abc);
  wave.normalise(decibelRatio(kMusicPeak));
  return wave;
}

}  // namespace bake::sound
