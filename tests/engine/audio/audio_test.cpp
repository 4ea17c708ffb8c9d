/*
 * Checks the audio engine against a fake device, with sounds timed by the engine's ticks and not
 * by real playback. The fixture writes small sound files into a folder of its own, points the
 * engine at it and collects the journal's events as text. The tests then advance the clock and
 * compare what the device was told, what the journal says and which callbacks ran. Between them
 * they cover pauses, ownership, bad files, suspension, music that carries over, and the lowering
 * of other stems under narration.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// What an ear at the loudspeaker would know.
struct Heard {
  // Holds the sounds the device is playing, each with its pause state; a stopped sound is erased.
  std::map<SoundHandle, bool> paused;
  // Tells music that plays on from music that was started again.
  int musicStarts = 0;
  bool musicPlays = false;
  bool musicPaused = false;
  std::map<SoundHandle, Stem> stems;
  std::map<Stem, float> volumes;
};

// Writes into a record that belongs to the test, since the device itself is handed over to the
// audio engine.
class FakeDevice : public AudioDevice {
 public:
  explicit FakeDevice(Heard& heard) : heard_(heard) {}

  void play(SoundHandle sound, const Path&, bool, Stem stem) override {
    heard_.paused[sound] = false;
    heard_.stems[sound] = stem;
  }
  // The stem stays on record, so it can still be checked after the sound has ended.
  void stop(SoundHandle sound) override { heard_.paused.erase(sound); }
  void setPaused(SoundHandle sound, bool paused) override { heard_.paused[sound] = paused; }
  void playMusic(const Path&) override {
    ++heard_.musicStarts;
    heard_.musicPlays = true;
  }
  void stopMusic() override { heard_.musicPlays = false; }
  void setMusicPaused(bool paused) override { heard_.musicPaused = paused; }
  void setVolume(Stem stem, float volume) override { heard_.volumes[stem] = volume; }
  void uncache() override {}

 private:
  Heard& heard_;
};

class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    // Half a second at 128 kbit/s.
    for (const char* name : {"a.mp3", "b.mp3"})
      writeFile(folder / name, "\xff\xfb\x90\xc4" + std::string(7996, 0));
    // Exists but holds no sound, unlike "nowhere.mp3", which is not written at all.
    writeFile(folder / "broken.mp3", "ID3 and nothing more");
    engine.files().setSearchPaths({folder});
    // Joins event and value, so playing a.mp3 is recorded as "sound a".
    engine.journal().listen(
        [this](auto event, auto value) { events.push_back(std::string(event) + " " + std::string(value)); });
    audio.setDevice(std::make_unique<FakeDevice>(heard));
  }
  ~AudioTest() override { std::filesystem::remove_all(folder); }

  void tick(int count) {
    while (count-- > 0) engine.tick();
  }

  // The process id keeps test processes that run side by side out of each other's files.
  Path folder = Path(testing::TempDir()) / ("audio-test-" + std::to_string(getpid()));
  // Declared before the engine, as are the events, so both outlive the device and the listener
  // that write to them.
  Heard heard;
  Lines events;
  Engine engine{{.root = folder}};
  Audio& audio = engine.audio();
  Node& owner = engine.stage().add<Node>();
  int finished = 0;
};

// The file has 8000 bytes, at 16000 a second half a second or 30 ticks: 10 before the pause and 20
// after it. The 100 ticks between do not count.
TEST_F(AudioTest, ASoundEndsOnTheClockNotCountingItsPause) {
  const SoundHandle sound = audio.playSound("a.mp3");
  audio.setFinishCallback(sound, owner, [&] { ++finished; });
  tick(10);
  audio.pauseSound(sound);
  tick(100);
  // A second pause changes nothing, and one resume is enough.
  audio.pauseSound(sound);
  audio.resumeSound(sound);
  tick(19);
  EXPECT_EQ(finished, 0);
  tick(1);
  EXPECT_EQ(finished, 1);

  // The handle of a finished sound may still be used; nothing is heard, recorded or called again.
  audio.stopSound(sound);
  audio.pauseSound(sound);
  audio.resumeSound(sound);
  tick(60);
  EXPECT_EQ(finished, 1);
  EXPECT_THAT(events, ElementsAre("sound a"));
}

TEST_F(AudioTest, LoopsAndCallbacksEndWithTheirOwnerButOneShotsPlayOn) {
  audio.loopSound("a.mp3", owner);
  tick(100);
  EXPECT_THAT(audio.loopsSounding(), ElementsAre("a"));
  // The one-shot itself has no owner; only its callback does.
  const SoundHandle once = audio.playSound("b.mp3");
  audio.setFinishCallback(once, owner, [&] { ++finished; });
  owner.removeFromParent();
  // The owner's removal shows in the sound after the next tick.
  tick(1);
  EXPECT_THAT(audio.loopsSounding(), IsEmpty());
  EXPECT_THAT(heard.paused, ElementsAre(std::pair(once, false)));
  tick(60);
  EXPECT_EQ(finished, 0);
  EXPECT_THAT(events, ElementsAre("loop a", "sound b", "stop a"));
}

TEST_F(AudioTest, ACallbackMayStopASoundThatEndsInTheSameTick) {
  // Both sounds last 30 ticks and end together. The first callback stops the other, whose own
  // callback must then stay silent, and starts a sound that carries no callback.
  audio.setFinishCallback(audio.playSound("a.mp3"), owner, [&] {
    audio.stopAllSounds();
    audio.playSound("a.mp3");
  });
  audio.setFinishCallback(audio.playSound("b.mp3"), owner, [&] { ++finished; });
  tick(90);
  EXPECT_EQ(finished, 0);
  EXPECT_THAT(events, ElementsAre("sound a", "sound b", "stop b", "sound a"));
}

TEST_F(AudioTest, ABadFileIsReportedAndStillGivesAUsableHandleAndLength) {
  for (const std::string path : {"nowhere.mp3", "broken.mp3"}) {
    // The callback still comes, so a game that waits for the end of a line does not hang on a bad
    // file.
    audio.setFinishCallback(audio.playSound(path), owner, [&] { ++finished; });
    EXPECT_GT(audio.duration(path), 0);
  }
  tick(60);
  EXPECT_EQ(finished, 2);
  // The device is left with nothing sounding.
  EXPECT_THAT(heard.paused, IsEmpty());
  // One error for each file, ahead of its sound, although the length is asked for as well.
  EXPECT_THAT(events, ElementsAre("error missing sound nowhere.mp3", "sound nowhere",
                                  "error unreadable sound broken.mp3", "sound broken"));
}

TEST_F(AudioTest, ComingBackFromTheBackgroundLeavesAPausedSoundPaused) {
  const SoundHandle playing = audio.playSound("a.mp3");
  const SoundHandle paused = audio.playSound("b.mp3");
  audio.playMusic("a.mp3");
  audio.pauseSound(paused);
  audio.setSuspended(true);
  // Suspending pauses music and sounds alike, so the engine has to remember which were paused
  // before.
  EXPECT_TRUE(heard.paused[playing] && heard.musicPaused);
  audio.setSuspended(false);
  EXPECT_FALSE(heard.paused[playing] || heard.musicPaused);
  EXPECT_TRUE(heard.paused[paused]);
}

TEST_F(AudioTest, UnloadedMusicPlaysOnIfTheNextSceneAsksForItAndElseFadesAway) {
  audio.playMusic("a.mp3");
  const float full = heard.volumes[Stem::music];
  audio.unloadMusics();
  // After 80 ticks the music is on its way out but still there; asking for it now keeps it going
  // without a new start.
  tick(80);
  audio.playMusic("a.mp3");
  tick(300);
  EXPECT_EQ(heard.musicStarts, 1);
  EXPECT_EQ(heard.volumes[Stem::music], full);

  audio.unloadMusics();
  // This time nobody asks, and within two seconds the music has gone.
  tick(120);
  EXPECT_FALSE(heard.musicPlays || audio.music());
  audio.playMusic("b.mp3");
  EXPECT_TRUE(heard.musicPlays);
  // The fade must not leave its low volume to the next piece.
  EXPECT_EQ(heard.volumes[Stem::music], full);
}

TEST_F(AudioTest, NarrationTakesTheFloorSmoothlyOnTheClockAndGivesItBackAfterItsLine) {
  audio.playMusic("a.mp3");
  audio.loopSound("b.mp3", owner, Stem::voice);
  audio.playSound("b.mp3");
  // One tick lets the device hear the volume of every stem before they are taken as the reference.
  tick(1);
  // Down from where each stem stands without narration.
  const std::map<Stem, float> full = heard.volumes;
  // The usual amplitude formula: a tenth of the full volume is -20, about 0.316 of it is -10.
  const auto decibels = [&](Stem stem) { return 20 * std::log10(heard.volumes.at(stem) / full.at(stem)); };
  EXPECT_THAT(heard.stems,
              ElementsAre(testing::Pair(testing::_, Stem::voice), testing::Pair(testing::_, Stem::effect)));

  // A line of half a second; the rest steps down within a tenth of a second, by no large step.
  audio.playSound("a.mp3", Stem::narration);
  std::map<Stem, double> last{{Stem::music, 0}, {Stem::voice, 0}, {Stem::effect, 0}};
  for (int i = 0; i < 30; ++i) {
    tick(1);
    for (auto& [stem, before] : last) {
      // Each tick may lower a stem by less than 3 decibels and must not raise it beyond rounding.
      EXPECT_LE(decibels(stem), before + 1e-6);
      EXPECT_GT(decibels(stem), before - 3) << "a step at tick " << i;
      before = decibels(stem);
    }
    // At i = 6 seven ticks have passed, a little over a tenth of a second, and the stems must be
    // down.
    if (i >= 6) {
      EXPECT_NEAR(decibels(Stem::music), -10, 0.1);
      EXPECT_LE(decibels(Stem::voice), -6);
      EXPECT_LE(decibels(Stem::effect), -6);
    }
    EXPECT_NEAR(decibels(Stem::narration), 0, 1e-6);
  }
  // Still down between the sentences of one speech, and back to full within a second of its end.
  tick(12);
  // The line ended after 30 ticks; 12 more are a fifth of a second of silence, too short to bring
  // the music back.
  EXPECT_LE(decibels(Stem::music), -9);
  tick(60);
  for (const Stem stem : {Stem::music, Stem::voice, Stem::effect}) EXPECT_NEAR(decibels(stem), 0, 1e-6);
}

TEST_F(AudioTest, APausedLineGivesTheFloorBack) {
  const double full = audio.gain(Stem::music);
  const SoundHandle line = audio.playSound("a.mp3", Stem::narration);
  tick(10);
  // Below half the gain is more than 6 decibels down.
  EXPECT_LT(audio.gain(Stem::music), full / 2);
  audio.pauseSound(line);
  // The paused line has not ended, so the full gain comes from the pause alone.
  tick(60);
  EXPECT_EQ(audio.gain(Stem::music), full);
}

}  // namespace
}  // namespace engine
