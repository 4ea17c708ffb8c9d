/*
 * Checks how voices, effects and held sounds start, cut each other and end, using a game whose one
 * scene is empty. Singers added to that scene make the sounds, and the tests compare the ids in
 * the journal's sound and stop events. The sound tables are checked at compile time, and the bag
 * of variants without a game.
 */
#include "nibbleton/services/audible.h"

#include <gmock/gmock.h>

#include "drive/headless_game.h"
#include "nibbleton/services/in_game.h"
#include "nibbleton/services/step_scene.h"
#include "sounds/cake.h"
#include "sounds/icecream.h"
#include "sounds/jelly.h"

namespace nibbleton {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

static_assert(voice::tip[foodId(Food::bread)].id == "203057" && voice::tip[11].id == "203009");
// Variants count from 0, so the third carries the suffix _2.
static_assert(jelly::fx::struggle[2].id == "20301025_2" && jelly::fx::land.id == "20301001");
// The rows' options, each alone and together.
static_assert(jelly::fx::burp.voice && !jelly::fx::plop.voice && !jelly::fx::plop.solo);
static_assert(icecream::fx::hopAlong.solo && icecream::fx::hopAlong.voice);
static_assert(cake::fx::blownAt[1].voice && !fx::spread.voice && fx::spread.once().id == fx::spread.id);

// The held sound belongs to this node and must end with it, so removing a singer is enough to test
// that.
struct Singer : Group {
  HeldSound held{*this};
};

zq::Package oneEmptyScene() {
  SceneTable table;
  table.add({.tag = "quick", .main = layer<Group>(), .bare = true});
  return makePackage(table);
}

class AudibleTest : public testing::Test {
 protected:
  AudibleTest() { run.waitForScene("quick"); }
  // Runs after each test's body, so an error reported at any point in a test fails that test.
  ~AudibleTest() override { EXPECT_THAT(run.errors(), IsEmpty()); }

  Singer& addSinger() { return run.sceneRoot().add<Singer>(); }
  std::vector<std::string> stopped() const { return run.events().values("stop"); }

  drive::HeadlessGame run{{.scene = "quick", .packages = {oneEmptyScene()}}};
};

TEST_F(AudibleTest, ALineCutsTheLineBeforeItButNoEffect) {
  // The second line starts 0.1 s into the title and cuts it, while the sparkle between them is
  // left to sound.
  addSinger().line(say(voice::title), effect(fx::sparkle), engine::delay(0.1), say(voice::partyBegins));
  run.wait(5);
  EXPECT_THAT(stopped(), ElementsAre(voice::title.id));
}

TEST_F(AudibleTest, OnlyTheLastEffectIsTheNowSoundAndASoloEffectCutsItself) {
  Singer& singer = addSinger();
  const Effect solo{.id = fx::hello.id, .solo = true};
  // The second solo cuts the first, which gives the first stop. The plain effects overlap freely,
  // and tap, played last, becomes the now sound.
  for (const Effect row : {solo, fx::land, solo, fx::land, fx::tap}) singer.playEffect(row);
  singer.sounds().soundEffect.stopNowSound();
  // The now sound was already stopped, so a second call stops nothing, neither land nor the solo.
  singer.sounds().soundEffect.stopNowSound();
  EXPECT_THAT(stopped(), ElementsAre(solo.id, fx::tap.id));
}

TEST_F(AudibleTest, AHeldLoopStartsOnceAndEndsWithItsNodeAsDoesAPausedEffect) {
  Singer& walker = addSinger();
  Singer& paused = addSinger();
  Singer& playing = addSinger();
  walker.held.start(fx::spread);
  // Starting the loop that is already held must not lay a second one over it.
  walker.held.start(fx::spread);
  paused.held.start(fx::sparkle);
  paused.held.pause();
  playing.held.start(fx::happyCheer);
  EXPECT_THAT(run.loopsSounding(), ElementsAre(fx::spread.id));

  for (Singer* singer : {&walker, &paused, &playing}) singer->removeFromParent();
  run.tick();
  // The loop and the paused effect would otherwise stay behind without an owner. The cheer plays
  // once and is left to finish, so it has no stop.
  EXPECT_THAT(stopped(), UnorderedElementsAre(fx::spread.id, fx::sparkle.id));
}

TEST_F(AudibleTest, AHeldEffectCanStartTheNextAsItEnds) {
  Singer& singer = addSinger();
  // The callback starts a sound on the same holder, so the finished one must have been let go
  // before it is called.
  singer.held.start(fx::land, [&] { singer.held.start(fx::tap); });
  run.wait(singer.soundDuration(fx::land) + 2 * engine::kTick);
  EXPECT_THAT(run.events().values("sound"), ElementsAre(fx::land.id, fx::tap.id));
}

TEST(SoundBag, DealsEveryVariantOnceARound) {
  // With three variants each three draws form a round, and a round may come in any order but
  // without repeats.
  const std::array rows{Effect{"a"}, Effect{"b"}, Effect{"c"}};
  SoundBag bag({rows, 1});
  engine::Random random(1);
  for (int round = 0; round < 5; ++round) {
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_THAT((std::array{bag.next(random).id, bag.next(random).id, bag.next(random).id}),
                UnorderedElementsAre("a", "b", "c"));
  }
}

}  // namespace
}  // namespace nibbleton
