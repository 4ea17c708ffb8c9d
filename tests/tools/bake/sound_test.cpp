#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <span>

#include "bake/oven.h"
#include "bake/sound/likeness.h"
#include "bake/sound/performer.h"
#include "bake/sound/sound_bakers.h"
#include "engine/audio/mp3_length.h"

namespace bake {
namespace {

using namespace sound;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SoundBaking : public testing::Test {
 protected:
  SoundBaking() { std::filesystem::create_directories(folder); }
  ~SoundBaking() override { std::filesystem::remove_all(folder); }

  Report bake(std::vector<Source> sources) const {
    const Assets assets(std::move(sources));
    return bakeAll(assets, {effectBaker(assets), narrationBaker(), musicBaker()},
                   {.tree = folder / "res", .cache = folder / "cache"});
  }

  std::filesystem::path effect(const std::string& id) const {
    return folder / "res/subModules/nibbleton/res/i18n/effect" / (id + ".mp3");
  }

  double seconds(const std::string& name) const {
    return engine::mp3Length(folder / "res/subModules/nibbleton/res/i18n" / (name + ".mp3")).value_or(0);
  }

  Wave perform(const std::string& recipe, bool loop) const {
    return performEffect(Kit().parse(recipe), loop, Studio(Workbench(folder)));
  }

  std::filesystem::path folder = testing::TempDir() + "sound-test-" + std::to_string(getpid());
};

TEST_F(SoundBaking, LoopsAndTunesLastExactlyAsWritten) {
  const Report report = bake({
      {"common/sounds.kit", "let beep len=.1 : tone \"440\" len=$len\n"},
      {"jelly/sounds.fx",
       "1 a loop : beep len=.3 pitch=7\n  > rest len=.2\n"
       "2 b loop : beep + marimba \"C5 r E5+G5:2\" beat=.25 | reverb 50\n"
       "3 c loop voice : say \"Hello\" len=.7 pitch=5 times=2\n"},
      {"jelly/tune.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\nCDE | G z2 |]\n"},
  });
  ASSERT_THAT(report.errors, IsEmpty());
  EXPECT_NEAR(seconds("effect/1"), 0.5, 1e-3);
  EXPECT_NEAR(seconds("effect/2"), 1, 1e-3);
  EXPECT_NEAR(seconds("effect/3"), 1.4, 1e-3);
  EXPECT_NEAR(seconds("music/tune"), 4, 1e-3);
}

TEST_F(SoundBaking, EffectsAreLevelledAndNeitherTheirEndsNorTheirSeamsClick) {
  // Cut off as it is, this tone would end on a crest.
  const Wave loop = perform("tone \"100\" len=.5025", true);
  EXPECT_LT(std::abs(loop.samples.back() - loop.samples.front()), loop.peak() / 20);
  EXPECT_NEAR(loop.loudness(), decibelRatio(-22), 1e-3);

  const Wave once = perform("sox \"synth .01 square 300\"", false);
  EXPECT_NEAR(once.peak(), decibelRatio(-6), 1e-3);
  EXPECT_EQ(once.samples.front(), 0);
  EXPECT_EQ(once.samples.back(), 0);
  EXPECT_NEAR(perform("sox \"synth .01 square 300\" gain=-4", false).peak(), decibelRatio(-10), 1e-3);
}

constexpr std::size_t kSeamWindow = 128;

/// The share of a loop's high-frequency energy, played twice, that falls in the 3 ms around its seam.
double seamShare(const Wave& loop, const Studio& studio) {
  Wave twice = loop;
  twice.mix(loop, loop.samples.size());
  const Wave high = studio.sox(twice, "highpass 4000 highpass 4000");
  double seam = 0;
  double all = 0;
  for (std::size_t i = 0; i < high.samples.size(); ++i) {
    const double energy = high.samples[i] * high.samples[i];
    all += energy;
    if (i + kSeamWindow / 2 >= loop.samples.size() && i < loop.samples.size() + kSeamWindow / 2)
      seam += energy;
  }
  return seam / all;
}

TEST_F(SoundBaking, AnEncodedLoopHasNoClickAtItsSeam) {
  // Smooth sounds show a click most; a beat on the seam must come through as it was.
  for (const std::string recipe :
       {"noise \"500\" len=.8", "noise \"300 900 300\" q=3 len=1.2", "tone \"180\" len=.5 wave=soft",
        "noise \"900 1400 800 1300 900\" q=2.5 len=1.6 tremolo=5 depth=.5 pitch=-5",
        "sox \"synth .3 pinknoise\" shape=pluck"}) {
    const Wave loop = perform(recipe, true);
    Workbench bench(folder);
    bench.output = folder / "loop.mp3";
    const Studio studio(bench);
    studio.encodeLoop(loop);
    const auto length = toSamples(engine::mp3Length(bench.output).value_or(0));
    ASSERT_EQ(length, loop.samples.size()) << recipe;
    bench.run({"lame", "--quiet", "--decode", bench.output, "decoded.wav"});
    // lame's decoder leaves the encoder's padding on at the end, where the game's cuts it.
    bench.run({"sox", "decoded.wav", "-t", "f32", "decoded.f32", "trim", "0", std::to_string(length) + "s"});
    const std::string bytes = readFile(bench.file("decoded.f32"));
    Wave decoded{.samples = std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(decoded.samples.data(), bytes.data(), bytes.size());
    decoded.length = decoded.samples.size();
    // Coding noise alone is spread evenly over the loop, so the seam may have its share of that.
    const double even = static_cast<double>(kSeamWindow) / (2.0 * static_cast<double>(length));
    EXPECT_LT(seamShare(decoded, studio), 1.5 * std::max(even, seamShare(loop, studio))) << recipe;
  }
}

/// The high-frequency energy of the 3 ms at a loop's seam over that of its median 3 ms, as `check-loops`
/// takes it.
double seamOverMedian(const Wave& loop, const Studio& studio) {
  Wave twice = loop;
  twice.mix(loop, loop.samples.size());
  const Wave high = studio.sox(twice, "highpass 4000 highpass 4000");
  const auto energy = [&](std::size_t from) {
    double sum = 0;
    for (std::size_t i = from; i < from + kSeamWindow; ++i) sum += high.samples[i] * high.samples[i];
    return sum;
  };
  std::vector<double> windows;
  for (std::size_t at = loop.samples.size(); at + kSeamWindow <= 2 * loop.samples.size();
       at += kSeamWindow / 2)
    windows.push_back(energy(at));
  // Between sparse strokes the median may be silence; 30 dB under the loudest nothing clicks audibly.
  const double floor = std::ranges::max(windows) / 1000;
  std::ranges::nth_element(windows, windows.begin() + static_cast<std::ptrdiff_t>(windows.size() / 2));
  const std::size_t seam = loop.samples.size();
  return std::max(energy(seam - kSeamWindow * 3 / 4), energy(seam - kSeamWindow / 4)) /
         std::max(windows[windows.size() / 2], floor);
}

TEST_F(SoundBaking, ALoopStartsInTheQuietJustBeforeAStrokeButOtherwiseWhereItsRecipeSays) {
  const Workbench bench(folder);
  const Studio studio(bench);
  const struct {
    std::string recipe;
    double strokeFrom, strokeTo;  // where the loop's first stroke may be heard, in seconds
  } cases[] = {
      // Strokes on the recipe's start: crackles strewn from it, knocks, knocks over a rumble.
      {"noise \"3000\" len=.012 shape=pluck scatter=30 over=1", 0, 0.06},
      {"tone \"620 540\" len=.07 shape=pluck wave=bell times=4 every=.25", 0, 0.06},
      {"tone \"620 540\" len=.07 shape=pluck wave=bell times=4 every=.4 + noise \"380\" q=1.5 len=1.6 "
       "gain=-20",
       0, 0.06},
      // Quiet at the seam already: the stroke stays where it is written.
      {"rest len=.1 > tone \"620 540\" len=.07 shape=pluck wave=bell times=3 every=.3", 0.099, 0.101},
  };
  for (const auto& [recipe, strokeFrom, strokeTo] : cases) {
    const Wave loop = perform(recipe, true);
    EXPECT_LE(seamOverMedian(loop, studio), 1.5) << recipe;
    const double floor = loop.peak() / 4;
    const auto stroke = std::ranges::find_if(loop.samples, [&](float x) { return std::abs(x) > floor; });
    const double at = static_cast<double>(stroke - loop.samples.begin()) / kSampleRate;
    EXPECT_GE(at, strokeFrom) << recipe;
    EXPECT_LE(at, strokeTo) << recipe;
  }
}

struct Silence {
  std::size_t start, length;
};

/// The longest stretch of 10 ms frames 40 dB under the peak, inside the sound.
Silence longestSilence(const Wave& wave) {
  const std::size_t frame = toSamples(0.01);
  const double floor = wave.peak() * decibelRatio(-40);
  Silence longest{0, 0}, now{0, 0};
  bool spoken = false;
  for (std::size_t at = 0; at + frame <= wave.samples.size(); at += frame) {
    const auto loudest =
        std::ranges::max(std::span(wave.samples).subspan(at, frame), {}, [](float x) { return std::abs(x); });
    if (std::abs(loudest) > floor) {
      if (spoken && now.length > longest.length) longest = now;
      spoken = true;
      now = {at + frame, 0};
    } else {
      now.length += frame;
    }
  }
  return longest;
}

/// The pitch of the 60 ms before `end`, by autocorrelation between 80 and 400 Hz.
double pitchBefore(const Wave& wave, std::size_t end) {
  const std::size_t window = toSamples(0.06);
  const std::size_t start = end - window - toSamples(1.0 / 80);
  double best = 0;
  std::size_t bestLag = 1;
  for (std::size_t lag = kSampleRate / 400; lag <= kSampleRate / 80; ++lag) {
    double sum = 0;
    for (std::size_t i = start; i < start + window; ++i) sum += wave.samples[i] * wave.samples[i + lag];
    if (sum > best) best = sum, bestLag = lag;
  }
  return static_cast<double>(kSampleRate) / static_cast<double>(bestLag);
}

TEST_F(SoundBaking, NarrationBreathesBetweenSentencesAndPraiseRisesAtItsEnd) {
  const Workbench bench(folder);
  const Studio studio(bench);
  const std::string line = "Very good! Look at that.";
  const Wave plain = performNarration(line, false, studio);
  const Wave praised = performNarration(line, true, studio);
  const Silence breath = longestSilence(plain);
  EXPECT_GE(breath.length, toSamples(0.5));
  // A comma's pause, which the synthesiser makes a breath's length, is held long enough for a small child.
  EXPECT_GE(longestSilence(performNarration("Eat your soup, and you will be big.", false, studio)).length,
            toSamples(0.28));
  EXPECT_NEAR(plain.peak(), decibelRatio(-3), 1e-3);
  // The praise's last word ends some semitones higher than the same words said plainly, and higher than it
  // began, though the synthesiser's own tune falls there; it keeps its length.
  const std::size_t tail = toSamples(0.05);
  const std::size_t end = longestSilence(praised).start - tail;
  EXPECT_GT(pitchBefore(praised, end), semitoneRatio(2) * pitchBefore(plain, breath.start - tail));
  EXPECT_GT(pitchBefore(praised, end), semitoneRatio(2) * pitchBefore(praised, end - toSamples(0.3)));
  EXPECT_EQ(praised.length, plain.length);
}

TEST_F(SoundBaking, AChangedKitWordRemakesOnlyTheRowsThatUseIt) {
  const Source rows{"jelly/sounds.fx", "1 a : beep\n2 b : noise \"900\"\n"};
  bake({{"common/sounds.kit", "let beep : tone \"440\""}, rows});
  const Report report = bake({{"common/sounds.kit", "let beep : tone \"550\""}, rows});
  EXPECT_EQ(report.made, 1);
  EXPECT_EQ(report.unchanged, 1);
}

TEST_F(SoundBaking, MistakesAndAttemptsToRunCodeAreRefusedWithTheirLine) {
  const struct {
    std::string file, text, complaint;
  } cases[] = {
      {"sounds.fx", "1 a : bong", "unknown sound"},
      {"sounds.fx", "1 a : tone \"440\" pich=2", "pich"},
      {"sounds.fx", "1 a : tone \"440\" tone \"550\"", "expected ="},
      {"sounds.fx", "1 a : (tone \"440\"", "expected )"},
      {"sounds.fx", "1 a : tone \"440\" len=-1", "len must be"},
      {"sounds.fx", "1 a : piano \"H4\"", "not a note"},
      {"sounds.fx", "1 a : rest", "silent"},
      {"sounds.fx", "1 a lop : rest", "expected id name"},
      {"sounds.fx", "1 a voice loop : rest", "expected id name"},
      {"sounds.fx", "1 a loop solo : rest", "expected id name"},
      {"narration.voice", "1 a voice : Hi!", "expected id name"},
      {"sounds.fx", "../1 a : rest", "expected id name"},
      {"sounds.fx", "let echo : echo", "unknown sound"},
      {"sounds.fx", "1 a : sox \"synth 1 sine 440; touch x\"", "may not be given"},
      {"sounds.fx", "1 a : vocal \"hxy\"", "no vowel"},
      {"sounds.fx", "1 a : vocal \"hap\"", "may end only in m, n or h"},
      {"sounds.fx", "speaker pitch=2 loud=3", "expected speaker"},
      {"sounds.fx", "1 a : tone \"440\" | gain 0 noiseprof x", "may not be given"},
      {"narration.voice", "1 a : Hi\") (system \"touch x", "only letters"},
  };
  for (const auto& [file, text, complaint] : cases) {
    EXPECT_THAT(bake({{"jelly/" + file, "# A comment\n" + text}}).errors,
                ElementsAre(AllOf(HasSubstr(file + ":2"), HasSubstr(complaint))))
        << text;
  }
  EXPECT_THAT(bake({{"jelly/tune.abc", "X:1\nM:3/4\nL:1/4\nK:C\nCDE | CD | CDE | CDE |]\n"}}).errors,
              ElementsAre(HasSubstr("Bar ")));
}

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(SoundBaking, AFilesSpeakerChangesOnlyTheRowsThatSpeak) {
  const auto bakeWith = [&](const std::string& speaker) {
    const Report report =
        bake({{"jelly/sounds.fx", speaker + "\n1 a : tone \"440\"\n2 b : vocal \"ah\"\n3 c : say \"Hi\"\n"}});
    EXPECT_THAT(report.errors, IsEmpty());
    std::vector<std::string> files;
    for (const char* id : {"1", "2", "3"}) files.push_back(bytesOf(effect(id)));
    return std::pair{report, files};
  };
  const auto [plain, before] = bakeWith("");
  const auto [changed, after] = bakeWith("speaker pitch=5 size=.8 breath=.2");
  EXPECT_EQ(changed.unchanged, 1);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_NE(after[1], before[1]);
  EXPECT_NE(after[2], before[2]);
}

/// Splices a second in a voice: 3 ms frames whose energy above 2 kHz is over twice the median of the 50 ms
/// around them, where the voice sounds. A diphone's join or a stretched word's seam flashes so.
double splicesPerSecond(const Wave& wave, const Studio& studio) {
  const Wave high = studio.sox(wave, "highpass 2000 highpass 2000");
  const std::size_t frame = toSamples(0.003);
  std::vector<double> energy, whole;
  for (std::size_t at = 0; at + frame <= wave.samples.size(); at += frame) {
    double sum = 0, all = 0;
    for (std::size_t i = at; i < at + frame; ++i) sum += high.samples[i] * high.samples[i];
    for (std::size_t i = at; i < at + frame; ++i) all += wave.samples[i] * wave.samples[i];
    energy.push_back(sum);
    whole.push_back(all);
  }
  const double floor = std::ranges::max(whole) / 1000;
  std::size_t splices = 0, sounding = 0;
  for (std::size_t i = 8; i + 8 < energy.size(); ++i) {
    if (whole[i] < floor) continue;
    ++sounding;
    std::vector<double> around(energy.begin() + static_cast<std::ptrdiff_t>(i - 8),
                               energy.begin() + static_cast<std::ptrdiff_t>(i + 9));
    std::ranges::nth_element(around, around.begin() + 8);
    if (energy[i] > 2 * around[8] && energy[i] >= energy[i - 1] && energy[i] >= energy[i + 1]) ++splices;
  }
  return static_cast<double>(splices) / (static_cast<double>(sounding * frame) / kSampleRate);
}

TEST_F(SoundBaking, ACharactersWordDrawnOutIsSpokenSlowlyRatherThanSplicedLonger) {
  const Workbench bench(folder);
  const Studio studio(bench);
  // Its own pace asks for a little stretch already: a small child's mouth speaks faster than the voice.
  for (const std::string word : {"say \"Oh no!\" glide=\"3 5 2 -2\" pitch=5", "say \"Hooray!\" pitch=3"}) {
    EXPECT_LT(splicesPerSecond(perform(word, false), studio), 15) << word;
    EXPECT_LT(splicesPerSecond(perform(word + " len=1.2", false), studio), 6) << word;
  }
}

/// Decibels more around the first formant of a small child's "ah" than above its second: the shape of its
/// mouth. A gliding pitch spreads the harmonics over both bands, so that neither falls between them.
double formantBalance(const Wave& wave, const Studio& studio) {
  const auto energy = [&](const std::string& band) {
    double sum = 0;
    for (const float sample : studio.sox(wave, band).samples) sum += sample * sample;
    return sum;
  };
  return 10 * std::log10(energy("bandpass 1000 700h") / energy("bandpass 2400 800h"));
}

TEST_F(SoundBaking, ASungVoiceKeepsItsFormantsWhenItsPitchRisesButNotWhenItIsResampled) {
  const Workbench bench(folder);
  const Studio studio(bench);
  const std::string ah = "vocal \"ah\" hold=.5 tune=\"-3 3\" droop=0 vary=0 breath=0 ";
  const double plain = formantBalance(perform(ah, false), studio);
  const struct {
    std::string settings;
    bool moves;
  } cases[] = {{"pitch=7", false}, {"pitch=-5", false}, {"size=.7", true}, {"glide=\"7 7\"", true}};
  for (const auto& [settings, moves] : cases) {
    const double shift = formantBalance(perform(ah + settings, false), studio) - plain;
    if (moves) {
      EXPECT_GT(std::abs(shift), 5) << settings;
    } else {
      EXPECT_LT(std::abs(shift), 2) << settings;
    }
  }
}

TEST_F(SoundBaking, SyllablesComeUnevenlyUnlessTheVoiceIsToldNotToVary) {
  // Where each syllable starts, from the envelope in 10 ms steps.
  const auto starts = [](const Wave& wave) {
    const std::size_t step = toSamples(0.01);
    std::vector<double> levels;
    for (std::size_t i = 0; i + step <= wave.samples.size(); i += step) {
      double sum = 0;
      for (std::size_t j = i; j < i + step; ++j) sum += wave.samples[j] * wave.samples[j];
      levels.push_back(sum);
    }
    const double loudest = *std::ranges::max_element(levels);
    std::vector<double> found;
    for (std::size_t k = 0; k < levels.size(); ++k) {
      const double before = k == 0 ? 0 : levels[k - 1];
      if (levels[k] > loudest / 50 && before <= loudest / 50) found.push_back(0.01 * static_cast<double>(k));
    }
    return found;
  };
  const auto spread = [&](const std::string& recipe) {
    const std::vector<double> at = starts(perform(recipe, false));
    EXPECT_EQ(at.size(), 6) << recipe;
    std::vector<double> gaps;
    for (std::size_t k = 1; k < at.size(); ++k) gaps.push_back(at[k] - at[k - 1]);
    return *std::ranges::max_element(gaps) - *std::ranges::min_element(gaps);
  };
  EXPECT_LT(spread("vocal \"a\" count=6 hold=.1 every=.2 vary=0"), 0.015);
  EXPECT_GT(spread("vocal \"a\" count=6 hold=.1 every=.2 vary=.6"), 0.05);
}

TEST_F(SoundBaking, LikenessHearsTheSameSoundAtAnotherPaceButNotAnotherSound) {
  const auto heard = [&](const std::string& recipe) { return spectrogram(perform(recipe, false)); };
  const Spectrogram glide = heard("tone \"300 900 500\" len=.4 wave=buzz");
  EXPECT_GT(likeness(glide, heard("tone \"300 900 500\" len=.7 wave=buzz")), 0.95);
  EXPECT_GT(likeness(glide, glide), 0.999);
  const char* others[] = {"tone \"900 300 600\" len=.4 wave=buzz", "tone \"300 900 500\" len=.4 wave=bell",
                          "noise \"300 900 500\" len=.4"};
  for (const char* other : others) EXPECT_LT(likeness(glide, heard(other)), 0.9) << other;
}

}  // namespace
}  // namespace bake
