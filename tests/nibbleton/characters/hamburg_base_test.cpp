/*
 * Checks how a hamburger goes on after dancing, which fillings it wears, and how it lands in the
 * intro and elsewhere.
 */
#include "nibbleton/characters/hamburg_base.h"

#include "nibbleton/characters/character_test.h"

namespace nibbleton {
namespace {

using HamburgBaseTest = CharacterTest;

TEST_F(HamburgBaseTest, DancesOnOrRestsAfterTwoDances) {
  auto& dancer = add<HamburgBase>({.id = 1});
  auto& rester = add<HamburgBase>({.id = 2, .restsAfterDance = true});
  dancer.dancing();
  rester.dancing();
  game.wait(3);
  EXPECT_EQ(dancer.armature().move(), "hb1_tw3");
  EXPECT_EQ(rester.armature().move(), "hb2_hx4");
}

TEST_F(HamburgBaseTest, WearsItsOwnStackOfTheRecord) {
  HamburgData data;
  data.stacks[1][0].foodName = "hb2_st_xhs";
  auto& hamburg = add<HamburgBase>({.id = 2});
  // Ids start at 1 and the stacks at 0, so hamburger 2 wears stacks[1]. One filling is changed
  // first, so wearing the defaults would not pass.
  hamburg.perfectBody(data);
  for (const HamburgFilling& filling : data.stacks[1])
    EXPECT_EQ(hamburg.bone(filling.boneName).skin(), filling.foodName);
}

// Elsewhere the landing is the end of a catch, and the hamburger stands still after it.
TEST_F(HamburgBaseTest, BouncesBetweenFallingAndLandingOnlyInTheIntro) {
  drive::HeadlessGame intro({.scene = "intro"});
  ASSERT_TRUE(intro.waitForScene("intro"));
  for (drive::HeadlessGame* where : {&game, &intro}) {
    auto& hamburg = where->sceneRoot().add<HamburgBase>(
        HamburgBase::Def{.id = 2, .state = hamburg::rig::hbn_dh::moves::ld});
    // Begins with the present move and adds a name when it changes, so one second of 60 frames
    // gives the order of moves without repeats.
    std::vector<std::string> moves{hamburg.armature().move()};
    for (int frame = 0; frame < 60; ++frame) {
      where->wait(1.0 / 60);
      if (hamburg.armature().move() != moves.back()) moves.push_back(hamburg.armature().move());
    }
    const std::vector<std::string> bounce{"hb2_ld", "hb2_xl", "hb2_ld"};
    EXPECT_EQ(moves, where == &game ? std::vector<std::string>{"hb2_ld"} : bounce);
  }
  // TearDown looks at the fixture's own game, so the second game's errors are checked here.
  EXPECT_EQ(intro.errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace nibbleton
