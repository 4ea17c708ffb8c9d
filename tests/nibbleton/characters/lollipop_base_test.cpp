#include "nibbleton/characters/lollipop_base.h"

#include "names/lollipop.h"
#include "nibbleton/characters/character_test.h"

namespace nibbleton {

using namespace lollipop::rig::bbt_dh;
namespace {

class LollipopBaseTest : public CharacterTest {
 protected:
  /// The moves that it plays in turn over `seconds`, each once.
  std::vector<std::string> danced(LollipopBase& lollipop, Seconds seconds) {
    std::vector<std::string> moves{lollipop.armature().move()};
    for (Seconds left = seconds; left > 0; left -= 0.05) {
      game.wait(0.05);
      if (lollipop.armature().move() != moves.back()) moves.push_back(lollipop.armature().move());
    }
    return moves;
  }
};

// A hop crouches, flies and lands, and the footstep falls as it lands, not as it sets off.
TEST_F(LollipopBaseTest, EachHopSoundsAsItLands) {
  auto& lollipop = add<LollipopBase>({.animName = "bbtcz_hx1", .id = 1});
  const Seconds start = game.now(), hop = lollipop.getWalkOneTime();
  lollipop.walk(2, Side::right, 100);
  lollipop.walkSound(2);
  game.wait(2 * hop + 0.1);
  const std::vector<Seconds> heard = game.events().since(start).times("sound");
  ASSERT_EQ(heard.size(), 2u);
  constexpr Seconds kLanding = 0.15, kFrame = 1 / 60.0;
  for (const int no : {1, 2}) EXPECT_NEAR(heard[no - 1] - start, no * hop - kLanding, kFrame) << no;
}

// The loading screen gives no place on the stage, and a lollipop without one dances as the back row does.
TEST_F(LollipopBaseTest, DancesItsRowsFigureOnceAndThenItsFirstMoveForGood) {
  using Moves = std::vector<std::string>;
  struct Case {
    LollipopBase::Def def;
    Moves dance;
  };
  for (const auto& [def, dance] :
       {Case{{.animName = "bbtcz_tw1", .id = 2}, Moves{"bbtcz_tw1", "bbtcz_tw4", "bbtcz_tw1"}},
        Case{{.animName = "bbtcz_tw1", .id = 3, .no = 3}, Moves{"bbtcz_tw1", "bbtcz_tw4", "bbtcz_tw1"}},
        Case{{.animName = "bbtcz_tw2", .id = 5, .no = 5},
             Moves{"bbtcz_tw2", "bbtcz_tw3", "bbtcz_tw4", "bbtcz_tw2"}}}) {
    auto& lollipop = add<LollipopBase>(def);
    EXPECT_EQ(danced(lollipop, 12), dance) << def.no;
    lollipop.removeFromParent();
  }
}

TEST_F(LollipopBaseTest, ALoopOfAnotherMoveFirstMeansNoDanceFigureLater) {
  auto& lollipop = add<LollipopBase>({.animName = "bbtcz_hx1", .id = 1, .no = 2});
  game.wait(lollipop.getAnimationTime(moves::bbtcz_hx1) + 0.1);
  lollipop.play(moves::bbtcz_tw1);
  EXPECT_EQ(danced(lollipop, 6), std::vector<std::string>{"bbtcz_tw1"});
}

}  // namespace
}  // namespace nibbleton
