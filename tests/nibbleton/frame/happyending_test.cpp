/*
 * Plays the finale on a headless game and reads the result from its journal of timed events. A
 * party saves its photo at 5.5 s unless a tap brings that forward, then tells the food's tip and
 * leaves for the next chain, or for the chooser when the food is unknown. The tests time these
 * steps, press the buttons at awkward moments, and block the photo's folder.
 */
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "engine/render/color_layer.h"
#include "nibbleton/characters/food_character.h"
#include "nibbleton/frame/happyending/end_base.h"
#include "nibbleton/frame/happyending/props.h"
#include "nibbleton/toolkit/color_light.h"
#include "support/step_tests.h"

namespace nibbleton::happyending {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kOnStage{480, 200};
constexpr Vec2 kCamera{900, 60};
// This point is 44 left of and 44 above the camera's centre, on a transparent part of its picture.
constexpr Vec2 kCameraCorner{856, 104};
constexpr Vec2 kNext{900, 480};
constexpr Seconds kSlack = 4 * kTick;

drive::Setup partyFor(Food food) {
  return {.scene = "Happyending", .params = fmt::format(R"({{"sceneID": {}}})", foodId(food))};
}

class FinaleOf : public testing::TestWithParam<Food> {};

TEST_P(FinaleOf, StagesTheFoodTellsItsTipAndOpensTheNextChain) {
  // Both tables are read by foodIndex, so their order must stay that of the foods: the first
  // entry, four dancers and tip 203009, is the jelly's.
  constexpr std::array kDancers{4, 3, 1, 6, 4, 4, 5, 6, 4, 2};
  constexpr std::array kTips{"203009", "203057", "203019", "203046", "203041",
                             "203035", "203068", "203076", "203081", "203088"};
  const Food food = GetParam();
  drive::HeadlessGame game(partyFor(food));
  EXPECT_EQ(game.child().all<FoodCharacter>().size(), kDancers[foodIndex(food)]);
  // The audience are guests of other foods, so they are counted apart from the dancers.
  EXPECT_EQ(game.child().all<Audience>([&](Audience& guest) { return guest.food() != food; }).size(), 4);

  const auto party = game.child().find<EndBase>();
  const Seconds tip = party->soundDuration(voice::tip[foodId(food)]);
  ASSERT_TRUE(game.waitUntil([&] { return party->state() == EndBase::State::leaving; }));
  EXPECT_NEAR(game.events().timeOf("sound", kTips[foodIndex(food)]), 5.5, kSlack);
  // The party leaves when the tip has been told: the photo at 5.5 s, four sixtieths of a second,
  // then the tip's own length. A tip of 3 s would give about 8.57 s.
  EXPECT_NEAR(game.now(), 5.5 + 4.0 / 60 + tip, kSlack);
  EXPECT_THAT(game.events().values("saved"), ElementsAre("photo.png"));
  EXPECT_LE(game.child().all<ColorLight>().size(), 5);
  EXPECT_THAT(game.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Foods, FinaleOf,
                         testing::Values(Food::jelly, Food::bread, Food::cake, Food::doughnut, Food::noodle,
                                         Food::lollipop, Food::pizza, Food::hamburg, Food::icecream,
                                         Food::cookies));

TEST(Finale, TakesOnePhotoWhoeverAsksFirst) {
  struct Case {
    const char* what;
    Seconds at;
    std::vector<Vec2> taps;
    Seconds photoAt;
  };
  // A camera tap takes its photo 0.1 s later, after the button has shrunk: 3.5 gives 3.6. Whatever
  // comes first in that time wins, so a camera tapped at 5.45 would be ready at 5.55, but the
  // timer shoots at 5.5. A touch on the transparent corner uses the camera up, and the good tap
  // after it does nothing.
  const Case cases[] = {{"a tap that comes too early", 2.5, {kOnStage}, 5.5},
                        {"the stage, twice", 3.5, {kOnStage, kOnStage}, 3.5},
                        {"the camera", 3.5, {kCamera}, 3.6},
                        {"the stage while the camera shrinks", 3.5, {kCamera, kOnStage}, 3.53},
                        {"the timer while the camera shrinks", 5.45, {kCamera}, 5.5},
                        {"a camera spent on its transparent corner", 3.5, {kCameraCorner, kCamera}, 5.5}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    drive::HeadlessGame game(partyFor(Food::jelly));
    game.wait(test.at);
    for (const Vec2 point : test.taps) game.tap(point);
    // Taps take game time themselves, so the wait is counted back from 6 s, which is past the
    // timer and would reveal a second photo.
    game.wait(6 - game.now());
    EXPECT_THAT(game.events().times("saved"), ElementsAre(testing::DoubleNear(test.photoAt, kSlack)));
    EXPECT_EQ(game.events().count("sound", "203009"), 1);
  }
}

TEST(Finale, TheNextButtonCutsTheTipShortAndLeavesOnce) {
  drive::HeadlessGame game(partyFor(Food::hamburg));
  // At 6 s the tip, begun just after 5.5 s, is still being told.
  game.wait(6);
  game.tap(kNext);
  game.wait(0.2);
  game.tap(kNext);
  // The second tap falls while the first is already leading out, and must not add another mask.
  EXPECT_EQ(game.child().all<ColorLayer>([](auto& mask) { return mask.color().r == 255; }).size(), 1);
  game.wait(3);
  EXPECT_THAT(game.events().values("scene"), ElementsAre("happyending", "jellyopen"));
  // The change comes half a second after the first tap at 6 s, so the second tap has not delayed
  // it.
  EXPECT_NEAR(game.events().timeOf("scene", "jellyopen"), 6.5, kSlack);
  EXPECT_THAT(game.loopsSounding(), IsEmpty());
}

TEST(Finale, WithoutAKnownFoodItEndsInTheChooser) {
  // The parameters lack an id, give one that belongs to no food, or hold values of the wrong type.
  for (const char* params : {"{}", R"({"sceneID": 11})", R"({"sceneID": "jelly", "data": [1]})"}) {
    SCOPED_TRACE(params);
    drive::HeadlessGame game({.scene = "happyending", .params = params});
    EXPECT_FALSE(game.child().find<FoodCharacter>());
    ASSERT_TRUE(game.play());
    EXPECT_EQ(game.scene(), "select");
    // Without a food there is no tip to measure, and 2 s take its place: the party leaves at about
    // 7.57 s.
    EXPECT_NEAR(game.events().timeOf("scene", "loading"), 5.5 + 4.0 / 60 + 2, kSlack);
    EXPECT_THAT(game.errors(), IsEmpty());
  }
}

TEST(Finale, GoesOnWhenThePhotoCannotBeSaved) {
  drive::HeadlessGame game(partyFor(Food::hamburg));
  const Path folder = game.child().find<EndBase>()->game().cameraPhotoPath();
  std::filesystem::create_directories(folder.parent_path());
  // A plain file under the folder's name keeps the folder from being created, so the save fails
  // while the show must still play to its end.
  std::ofstream(folder) << "a file where the folder should be";
  EXPECT_TRUE(game.play());
  EXPECT_FALSE(game.events().has("saved"));
  EXPECT_THAT(game.errors(), IsEmpty());
}

}  // namespace
}  // namespace nibbleton::happyending
