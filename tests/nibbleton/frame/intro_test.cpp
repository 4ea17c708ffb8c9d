/*
 * Runs the intro and checks it against its own cast and voice lines. The show chains its lines,
 * cheers after the last one and then goes by way of the loading screen to the chooser; a touch
 * cuts it short. Expected times are added up from the sounds' lengths, so new recordings do not
 * break the tests.
 */
#include "nibbleton/characters/food_character.h"
#include "nibbleton/frame/intro/intro_layer.h"
#include "support/step_tests.h"

namespace nibbleton::intro {
namespace {

using testing::ElementsAre;

SCENE_TESTS(Intro, "intro", "select")

TEST(Intro, IsTheFirstSceneAndTimedByItsLines) {
  drive::HeadlessGame game;
  const auto show = game.child().find<IntroLayer>();
  ASSERT_TRUE(show);
  std::vector<std::pair<std::string, Seconds>> cues;
  // The first line falls at 1.8 s and each next one as the line before it ends. Lines of 2 s and 3
  // s would sound at 1.8 and 3.8, the cheer at 6.8, and loading would come at 8.3.
  Seconds time = 1.8;
  for (const Voice& line : voice::intro.rows()) {
    cues.emplace_back(line.id, time);
    time += show->soundDuration(line);
  }
  cues.emplace_back(fx::happyCheer.id, time);

  ASSERT_TRUE(game.play());
  for (const auto& [id, due] : cues) EXPECT_NEAR(game.events().timeOf("sound", id), due, 0.05) << id;
  EXPECT_NEAR(game.events().timeOf("scene", "loading"), time + 1.5, 0.05);
}

// The lollipop's cheer is a move its rig plays once, so the show must loop it; the others dance as their rigs
// say.
TEST(Intro, LoopsOnlyTheLollipopsAndThePizzasDancesAndAllDanceToTheEnd) {
  drive::HeadlessGame game;
  const auto show = game.child().find<IntroLayer>();
  ASSERT_TRUE(show);
  for (const auto& [food, parts] : show->parts()) {
    for (const cast::IntroPart& part : parts) {
      EXPECT_EQ(part.loopsDance, food == Food::lollipop || food == Food::pizza) << part.dance;
    }
  }
  ASSERT_TRUE(game.playUntil([&] { return game.events().has("sound", fx::happyCheer.id); }));
  // The scene changes 1.5 s after the cheer, so this looks at the dancers 0.05 s before the end.
  game.wait(1.45);
  ASSERT_EQ(game.scene(), "intro");
  for (const auto& [food, parts] : show->parts()) {
    for (const cast::IntroPart& part : parts)
      EXPECT_TRUE(part.character->armature().isPlaying()) << part.dance;
  }
}

TEST(Intro, TheCastWalksInFromBeyondTheEdgeOfEveryScreen) {
  // The widths differ, so a starting place fixed for one screen would show on a wider one.
  for (const Size size : {Size{960, 540}, Size{1024, 768}, Size{1260, 540}}) {
    SCOPED_TRACE(size.width);
    drive::HeadlessGame game({.size = size});
    const auto cast = game.child().all<FoodCharacter>();
    ASSERT_EQ(cast.size(), 6);
    for (const Ref<FoodCharacter>& character : cast) {
      // The whole box must be outside, not just its centre, or a part of the character would show
      // at the start.
      EXPECT_FALSE(character->worldBox().intersects(character->screen().rect()));
    }
    game.wait(2);
    for (const Ref<FoodCharacter>& character : cast) {
      EXPECT_TRUE(character->screen().rect().contains(character->worldBox().centre()));
    }
  }
}

TEST(Intro, SkipsAsTheFingerComesDown) {
  drive::HeadlessGame game;
  game.wait(2);
  game.down(0, {900, 480});
  // A second finger lands after the first has already skipped, and neither is lifted: the scene
  // list below must still hold a single change.
  game.down(1, {900, 480});
  EXPECT_EQ(game.scene(), "loading");
  // This is long enough for a second, unwanted change of scene to be recorded.
  game.wait(15);
  EXPECT_THAT(game.events().values("scene"), ElementsAre("intro", "loading", "select"));
}

TEST(Intro, AsksForCurtainsOnlyAfterTheHostsChooser) {
  for (const bool formSelect : {false, true}) {
    drive::HeadlessGame game({.params = formSelect ? R"({"formSelect": true})" : "{}"});
    EXPECT_EQ(std::ranges::count(game.hostCalls(), "openCurtains"), formSelect ? 1 : 0);
  }
}

}  // namespace
}  // namespace nibbleton::intro
