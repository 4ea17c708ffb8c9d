#include <gmock/gmock.h>
#include <unistd.h>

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
