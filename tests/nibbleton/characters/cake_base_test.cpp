/*
 * Checks the cake's creams, candles and moves on a plain cake that the fixture adds. The dressing
 * and cream calls are judged by which bones are visible and which pictures they hold, the moves by
 * the scale or move left when they end.
 */
#include "nibbleton/characters/cake_base.h"

#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "names/cake.h"
#include "nibbleton/characters/character_test.h"

namespace nibbleton {

using namespace cake::rig::dangao_guge;
namespace {

class CakeBaseTest : public CharacterTest {
 protected:
  CakeBase& cake = add<CakeBase>({.plain = true});
};

TEST_F(CakeBaseTest, DressingGivesTheCandlesTheirPicturesWithoutShowingThem) {
  EXPECT_FALSE(cake.bone(bones::dg_ytao6).isVisible());
  cake.phaseTwoState();
  EXPECT_TRUE(cake.bone(bones::dg_ytao6).isVisible());
  EXPECT_TRUE(cake.bone(bones::dg_xianaiyou).isVisible());
  // The candle stays hidden but must already have its picture, so that a later step need only show
  // it.
  EXPECT_FALSE(cake.bone(bones::dg_dalazhu).isVisible());
  auto& textures = cake.engine().textures();
  // Compares addresses: the bone must hold the very texture that the cache gives out for this
  // file.
  EXPECT_EQ(cake.bone(bones::dg_dalazhu).picture(), textures.get("cake/insert/candle2/2.png").get());
  EXPECT_EQ(cake.bone(bones::dg_lazhu1).picture(), textures.get("cake/insert/candle/5.png").get());
  EXPECT_EQ(cake.bone(bones::dg_lazhu4).picture(), textures.get("cake/insert/candle/3.png").get());
}

TEST_F(CakeBaseTest, OnlyThePlainCakeWearsItsOwnCreamsAndEachGivesWayToItsPainting) {
  EXPECT_TRUE(cake.bone(bones::plain_up).isVisible());
  EXPECT_TRUE(cake.bone(bones::plain_down).isVisible());
  // Showing the painted top cream hides the plain top and leaves the plain bottom alone.
  cake.showCream(CakeBase::kTopCream);
  EXPECT_FALSE(cake.bone(bones::plain_up).isVisible());
  EXPECT_TRUE(cake.bone(bones::plain_down).isVisible());

  // Neither the default cake nor a plain one without vanilla wears the plain creams.
  for (const CakeBase::Def& def : {CakeBase::Def{}, CakeBase::Def{.plain = true, .vanilla = false}}) {
    const CakeBase& bare = add<CakeBase>(def);
    EXPECT_FALSE(bare.bone(bones::plain_up).isVisible());
    EXPECT_FALSE(bare.bone(bones::plain_down).isVisible());
  }
}

TEST_F(CakeBaseTest, EverySquashButTheFirstEndsAtTheCloseUpScale) {
  cake.setScale(1.4);
  // The first squash comes back to the scale set above, 1.4; the second ends at 1.5.
  for (const double expected : {1.4, 1.5}) {
    cake.rhythmAct();
    game.wait(1);
    EXPECT_NEAR(cake.scale().y, expected, 1e-9);
  }
}

TEST_F(CakeBaseTest, ClapsOnceAndThenBreathes) {
  // happy returns the length of its move, so this looks just after the end.
  game.wait(cake.happy() + 0.1);
  EXPECT_EQ(cake.armature().move(), "dg_hx1");
}

}  // namespace
}  // namespace nibbleton
