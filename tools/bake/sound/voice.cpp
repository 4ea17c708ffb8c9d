/*
 * Sings syllables written as text by shaping a buzz and noise with formant filters. vocalise first
 * plans when, how long, how high and how loud each syllable comes, then has a Singer render them
 * one by one and mixes them into a single wave. Two passes are needed because the tune stretches
 * over the whole phrase, whose length is known only once the plan is complete. Planning and
 * singing draw from the same seeded generator, so an added, dropped or moved draw changes all the
 * random values after it.
 */
#include "bake/sound/voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "bake/lines.h"
#include "bake/sound/recipe.h"

namespace bake::sound {
namespace {

using std::numbers::pi;
constexpr int kFormants = 5;
using Formants = std::array<double, kFormants>;

/// A man's mouth; the bandwidths widen with breath.
struct Mouth {
  Formants hertz;
  Formants width = {70, 100, 130, 180, 250};
  // Picks the steeper fall of harmonics in Singer::sing, which makes the sound duller.
  bool nasal = false;
};

struct Vowel {
  std::string_view spelling;
  Mouth mouth;
};

// Longest spellings first, so that "ee" is not read as "e".
const Vowel kVowels[] = {
    {"ee", {{270, 2290, 3010, 3500, 4500}}}, {"oo", {{300, 870, 2240, 3300, 4400}}},
    {"aa", {{730, 1090, 2440, 3400, 4500}}}, {"ah", {{730, 1090, 2440, 3400, 4500}}},
    {"aw", {{570, 840, 2410, 3300, 4400}}},  {"uh", {{640, 1190, 2390, 3400, 4500}}},
    {"ur", {{490, 1350, 1690, 3300, 4400}}}, {"oh", {{450, 800, 2600, 3300, 4400}}},
    {"a", {{730, 1090, 2440, 3400, 4500}}},  {"e", {{530, 1840, 2480, 3500, 4500}}},
    {"i", {{390, 1990, 2550, 3500, 4500}}},  {"o", {{500, 850, 2500, 3300, 4400}}},
    {"u", {{640, 1190, 2390, 3400, 4500}}},
};
// Serves as the hum itself, as the start of m and n, and as the closed mouth of a nasal coda.
const Mouth kHum{{260, 1000, 2200, 3300, 4400}, {90, 350, 400, 500, 600}, true};

struct Syllable {
  char onset = 0;  ///< h, m, n, w, y, b or none
  Mouth mouth;
  char coda = 0;  ///< m, n, h (a breath out) or none
};

// Reads an onset, a vowel and a coda in turn and rejects leftovers. "heh" is h, e and a breath
// out, but "hah" has no coda, because "ah" is matched as a vowel first.
Syllable readSyllable(std::string_view text) {
  Syllable syllable;
  const std::string_view onsets = "hmnwyb";
  if (!text.empty() && onsets.find(text.front()) != std::string_view::npos) {
    syllable.onset = text.front();
    text.remove_prefix(1);
  }
  // A lone "m" has already been taken as the onset, which leaves the text empty. So "m", "hm" and
  // "hmm" are hums, while "n" or "w" alone is an error.
  if (text.empty() || text == "m" || text == "mm") {
    if (syllable.onset != 'm' && syllable.onset != 'h' && syllable.onset != 0) {
      throw RecipeError("a syllable needs a vowel or m");
    }
    syllable.mouth = kHum;
    return syllable;
  }
  const auto vowel =
      std::ranges::find_if(kVowels, [&](const Vowel& v) { return text.starts_with(v.spelling); });
  if (vowel == std::end(kVowels)) throw RecipeError("no vowel in the syllable \"" + std::string(text) + '"');
  syllable.mouth = vowel->mouth;
  text.remove_prefix(vowel->spelling.size());
  if (text == "m" || text == "n" || text == "h") {
    syllable.coda = text.front();
  } else if (!text.empty()) {
    throw RecipeError("a syllable may end only in m, n or h, not \"" + std::string(text) + '"');
  }
  return syllable;
}

/// The mouth's shape at the start of a syllable, before it opens to the vowel.
Mouth onsetMouth(char onset, const Mouth& vowel) {
  switch (onset) {
    case 'w': return {{300, 700, 2200, 3300, 4400}};
    case 'y': return {{270, 2300, 3000, 3500, 4500}};
    case 'b': return {{200, 800, 2000, 3300, 4400}};
    case 'm':
    case 'n': return kHum;
    // For h or no onset the start equals the vowel, so the blend from it changes nothing.
    default: return vowel;
  }
}

Mouth blend(const Mouth& a, const Mouth& b, double t) {
  Mouth mouth = b;
  for (int f = 0; f < kFormants; ++f) {
    mouth.hertz[f] = std::lerp(a.hertz[f], b.hertz[f], t);
    mouth.width[f] = std::lerp(a.width[f], b.width[f], t);
  }
  // A flag cannot be interpolated, so it flips halfway.
  mouth.nasal = t < 0.5 ? a.nasal : b.nasal;
  return mouth;
}

/// Klatt's resonator: unity gain at 0 Hz, so that a cascade of them gives each formant its natural level.
struct Resonator {
  // The last two outputs. They carry over from sample to sample, so each formant of each syllable
  // needs a resonator of its own.
  double y1 = 0, y2 = 0;
  double operator()(double x, double hertz, double width) {
    // The narrower the width, the closer c comes to -1 and the longer the filter rings. The factor
    // 1 - b - c on the input is what keeps the gain at 0 Hz at one.
    const double c = -std::exp(-2 * pi * width / kSampleRate);
    const double b = 2 * std::exp(-pi * width / kSampleRate) * std::cos(2 * pi * hertz / kSampleRate);
    const double y = (1 - b - c) * x + b * y1 + c * y2;
    y2 = y1;
    y1 = y;
    return y;
  }
};

double smoothstep(double t) {
  // Clamping lets callers pass times before or after the transition: they get exactly 0 or 1.
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Keeps a reference to the vocal, which must outlive it.
class Singer {
 public:
  explicit Singer(const Vocal& vocal) : vocal_(vocal), random_(vocal.seed) {}

  /// A syllable `seconds` long, starting `at` seconds into a phrase that lasts `whole`.
  Wave sing(const Syllable& syllable, double seconds, double semitones, double at, double whole) {
    const bool breathy = syllable.onset == 'h';
    // The breath comes before the held time and adds to it. The cap keeps it in proportion: a
    // syllable of 0.1 s gets 0.035 s.
    const double aspiration = breathy ? std::min(0.07, seconds * 0.35) : 0;
    const double closure = syllable.onset == 'b' ? 0.02 : 0;
    const double glideTime =
        std::string_view("wymnb").find(syllable.onset) != std::string_view::npos ? 0.06 : 0;
    const bool nasalCoda = syllable.coda == 'm' || syllable.coda == 'n';
    // The nasal coda, unlike the breaths, is taken out of the held time, at most 40% of it.
    const double codaTime = nasalCoda ? std::min(0.08, seconds * 0.4) : 0;
    const double exhale = syllable.coda == 'h' ? 0.06 : 0;
    const double total = aspiration + seconds + exhale;
    const Mouth start = onsetMouth(syllable.onset, syllable.mouth);
    // The extra 0.05 s lets the filters ring out; the length leaves it out.
    Wave wave{.samples = std::vector<float>(toSamples(total + 0.05)), .length = toSamples(total)};
    Resonator filters[kFormants];
    double phase = 0, flutter = 0, wobble = 0;
    const double scale = 1 / (kChildMouth * vocal_.size);
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const double voiced = t - aspiration;  // Time since the voice began.
      Mouth mouth = syllable.mouth;
      // During the breath of an h the voiced time is negative and the glide time zero; the
      // quotient is then minus infinity, which smoothstep clamps to 0.
      if (voiced < glideTime) mouth = blend(start, syllable.mouth, smoothstep(voiced / glideTime));
      if (codaTime > 0 && voiced > seconds - codaTime) {
        // The mouth closes within 0.04 s, so a coda of the full 0.08 s hums for its second half.
        mouth = blend(syllable.mouth, kHum, smoothstep((voiced - seconds + codaTime) / 0.04));
      }
      // Slow random drifts: the throat is never quite steady.
      flutter += (gaussian() * 0.6 - flutter) * 180.0 / kSampleRate;
      wobble += (gaussian() - wobble) * 30.0 / kSampleRate;
      const double progress = std::clamp(voiced / seconds, 0.0, 1.0);
      const double tune = along(vocal_.tune, (at + std::max(voiced, 0.0)) / whole);
      // The droop is centred on the note: a droop of 4 starts 2 semitones above it and ends 2
      // below.
      double hertz = vocal_.hertz * semitoneRatio(tune + semitones + vocal_.droop * (0.5 - progress) +
                                                  wobble * (0.15 + 3 * vocal_.rough));
      hertz *= 1 + flutter * 0.25 * vocal_.rough;
      // Adding up cycles, instead of multiplying pitch by time, keeps the wave free of jumps while
      // the pitch moves.
      phase += hertz / kSampleRate;

      // The voice: a glottal pulse's harmonics, duller when the mouth is closed or the air is breathy.
      const double tilt = mouth.nasal ? 2.1 : 1.25 + 0.5 * vocal_.breath;
      double source = 0;
      const double sub = vocal_.rough * 0.6;  // A creaking throat halves its pitch now and then.
      // Here n counts half harmonics: even ones are multiples of the pitch, odd ones lie between
      // them and sound only in a rough voice. At 500 Hz the loop stops after n = 21.
      for (int n = 1; n * hertz / 2 < 5500; ++n) {
        const double gain = (n % 2 ? sub : 1) / std::pow(n / 2.0, tilt);
        if (gain > 0) source += gain * std::sin(pi * n * phase);
      }
      // Fades the voice in over 0.018 s and out over the last 0.04 s, so that it does not click.
      double voicing = voiced < 0 ? 0 : smoothstep(voiced / 0.018) * smoothstep((seconds - voiced) / 0.04);
      if (closure > 0 && voiced < closure) voicing *= 0.05;
      voicing *= 1 + vocal_.rough * 0.7 * flutter;
      const double pulse = 0.6 + 0.4 * std::cos(2 * pi * phase);
      // The breath fades out over the voice's first 0.03 s, so the two overlap without a gap.
      double h = breathy ? smoothstep(t / (aspiration * 0.7)) * (1 - smoothstep(voiced / 0.03)) : 0;
      if (exhale > 0)
        h += smoothstep((voiced - seconds + 0.03) / 0.03) * (1 - smoothstep((voiced - seconds) / exhale));
      const double air = uniform() * (3 * h + voicing * vocal_.breath * pulse * 1.6);
      double value = source * voicing * 0.5 + air;
      for (int f = 0; f < kFormants; ++f) {
        // The first formant keeps its width whatever the mouth's size; the others widen as they
        // move up.
        const double width = mouth.width[f] * (1 + vocal_.breath) * (f == 0 ? 1 : scale);
        // Each filter feeds the next. The limit keeps a small mouth's formants below half the
        // sample rate.
        value = filters[f](value, std::min(mouth.hertz[f] * scale, 0.45 * kSampleRate), width);
      }
      wave.samples[i] = static_cast<float>(value);
    }
    return wave;
  }

  double uniform() { return std::uniform_real_distribution<double>(-1, 1)(random_); }
  // A fresh distribution for each draw holds back no spare value, so random_ is the only random
  // state.
  double gaussian() { return std::normal_distribution<double>()(random_); }

 private:
  const Vocal& vocal_;
  std::mt19937 random_;
};

}  // namespace

Wave vocalise(const Vocal& vocal) {
  const std::vector<std::string> words = split(vocal.text);
  if (words.empty()) throw RecipeError("vocal needs syllables in quotes");
  Singer singer(vocal);
  struct Planned {
    Syllable syllable;
    double at, seconds, semitones, decibels;
  };
  std::vector<Planned> plan;
  double at = 0;
  // Without a count each word is sung once. Otherwise the words repeat or are cut short: "ha ho"
  // with a count of 5 gives ha ho ha ho ha.
  const std::size_t count = vocal.count > 0 ? vocal.count : words.size();
  for (std::size_t k = 0; k < count; ++k) {
    // No two syllables alike: each comes a little early or late, high or low, loud or soft.
    plan.push_back({.syllable = readSyllable(words[k % words.size()]),
                    .at = at,
                    .seconds = std::max(0.03, vocal.hold * (1 + 0.3 * vocal.vary * singer.uniform())),
                    .semitones = 1.5 * vocal.vary * singer.uniform(),
                    .decibels = -vocal.fade * static_cast<double>(k) + 3 * vocal.vary * singer.uniform()});
    // With `every` at 0.2 and `vary` at 1, the next syllable starts 0.08 to 0.32 s later. One held
    // for longer than that overlaps the next.
    at += vocal.every * (1 + 0.6 * vocal.vary * singer.uniform());
  }
  const double whole = plan.back().at + plan.back().seconds;
  Wave wave;
  for (const Planned& p : plan) {
    wave.mix(singer.sing(p.syllable, p.seconds, p.semitones, p.at, whole), toSamples(p.at),
             decibelRatio(p.decibels));
  }
  // Counts only up to the planned end of the last syllable, without its breaths or the ringing of
  // the filters.
  wave.length = toSamples(whole);
  wave.normalise();
  return wave;
}

}  // namespace bake::sound
