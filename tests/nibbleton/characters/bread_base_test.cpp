/*
 * Checks which parts of each bread the three looks show, and what a bread does after its cheer.
 */
#include "nibbleton/characters/bread_base.h"

#include "names/bread.h"

#include "nibbleton/characters/character_test.h"

namespace nibbleton {

using namespace bread::rig::ts2_guge;
namespace {

using BreadBaseTest = CharacterTest;

TEST_F(BreadBaseTest, EachLookShowsItsOwnParts) {
  using enum BreadBase::Look;
  for (int id = 1; id <= BreadBase::kKinds; ++id) {
    for (const BreadBase::Look look : {plain, painted, portrait}) {
      const auto& bread = add<BreadBase>({.id = id, .state = bread::rig::tsn_guge::moves::tw, .look = look});
      // Bones carry the bread's number: id 2 with "_dwl" gives "ts2_dwl".
      const auto bone = [&](const char* name) { return bread.bone("ts" + std::to_string(id) + name); };
      // A plain bread shows the body without face or nose, a painted one shows all three, and a
      // portrait shows face and nose without the body.
      EXPECT_EQ(bone("_st").isVisible(), look != portrait);
      EXPECT_EQ(bone("_dwl").isVisible(), look != plain);
      EXPECT_EQ(bone("_dwl").picture() != nullptr, look != plain);
      EXPECT_EQ(bone("_nose").isVisible(), look != plain);
      EXPECT_FALSE(bone("_xuxian").isVisible());
    }
  }
}

TEST_F(BreadBaseTest, IdlesWithAStillFaceAfterItsCheer) {
  const auto& bread = add<BreadBase>({.id = 2, .state = bread::rig::tsn_guge::moves::kx});
  game.wait(1.5);
  EXPECT_EQ(bread.armature().move(), "ts2_hx2");
  const Vec2 centre = bread.bone(bones::ts2_dwl).worldBox().centre();
  game.wait(0.5);
  // Compared exactly, half a second into the idle move, so even a slight sway of the face would
  // fail.
  EXPECT_EQ(bread.bone(bones::ts2_dwl).worldBox().centre(), centre);
}

}  // namespace
}  // namespace nibbleton
