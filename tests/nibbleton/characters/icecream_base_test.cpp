/*
 * Checks that an ice cream takes its dressing from the entry that belongs to it.
 */
#include "nibbleton/characters/icecream_base.h"

#include "names/icecream.h"
#include "nibbleton/characters/character_test.h"

namespace nibbleton {

using namespace icecream::rig::bjl_guge;
namespace {

using IcecreamBaseTest = CharacterTest;

TEST_F(IcecreamBaseTest, WearsItsOwnEntryWhereverThatIsListed) {
  IcecreamData data;
  // Reversed, so that an entry picked by its place in the list would be the wrong one; it must be
  // found by what it says.
  std::ranges::reverse(data.dressings);
  auto& icecream = add<IcecreamBase>({.id = 2});
  icecream.perfectBody(data);
  EXPECT_EQ(icecream.bone(bones::bjl_tou).skin(), "bjl_tou1");
  EXPECT_EQ(icecream.bone(bones::bjl_san1).skin(), "bjl_san2");
  EXPECT_EQ(icecream.bone(bones::bjl_yanjing1).skin(), "bjl_yanjing2");
  EXPECT_FALSE(icecream.bone(bones::bjl_zs1).isVisible());
  // The bone must be visible and hold a picture as well.
  EXPECT_TRUE(icecream.bone(bones::bjl_q1).isVisible() && icecream.bone(bones::bjl_q1).picture());
}

}  // namespace
}  // namespace nibbleton
