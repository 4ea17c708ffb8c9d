#pragma once

#include <string>

#include "names/lollipop.h"
#include "nibbleton/characters/food_character.h"
#include "nibbleton/services/records/lollipop.h"

namespace nibbleton {

/// The lollipop. It begins with an unpainted head, and with sprinkles and a bow tie in the moves that show
/// them.
class LollipopBase : public FoodCharacter {
 public:
  struct Def {
    std::string animName;
    int id = 1;               ///< 1 to 6.
    int no = 1;               ///< Its place on the stage: the front row, 4 to 6, has the other dance.
    bool walksPlain = false;  ///< Without sprinkles and tie.
  };

  static constexpr int kSprinkleSlots = 4;

  explicit LollipopBase(Def def);

  int id() const { return def_.id; }
  /// The shape of its head: 1 round, 2 heart, 3 flower.
  int floorId() const { return (id() - 1) % 3 + 1; }
  std::string getSaveName() const;

  /// Puts on the head as the child last sprayed it.
  void changeHeadColor();
  void changeColorHeed(const LollipopData& data = {});
  void changeTie(const LollipopData& data = {});
  /// Shows sprinkles of shape 1 to 4 in slot 1 to 4; shape 0 hides the slot.
  void setSprinkles(int slot, int shape);
  void tieHide() { hideBone(lollipop::rig::bbt_dh::bones::bbt_hdj); }
  /// Hides sprinkles and tie.
  void hideTrimmings();
  void hideShade() { hideBone(lollipop::rig::bbt_dh::bones::bbt_ty); }

  /// Hops `cycles` times by `offset` and stops; `then` runs when it stands still.
  void walk(int cycles, Side side, double offset, Callback then = {});
  /// The same, and further if a wide screen would still show it.
  void walkOff(int cycles, Side side, double offset);
  /// The footsteps of such a walk.
  void walkSound(int cycles);
  Seconds getWalkOneTime() const { return getAnimationTime(walkMove()); }

 protected:
  void onRender() override;
  void movementHandler(MoveEvent event, const std::string& move) override;

 private:
  MoveName walkMove() const {
    return def_.walksPlain ? lollipop::rig::bbt_dh::moves::bbt_zou : lollipop::rig::bbt_dh::moves::bbtcz_zou;
  }
  MoveName stopMove() const {
    return def_.walksPlain ? lollipop::rig::bbt_dh::moves::bbt_zoutx
                           : lollipop::rig::bbt_dh::moves::bbtcz_zoutx;
  }
  Stride hop(Vec2 offset = {}) const;

  Def def_;
  bool frist_ = false;  // It has finished a loop of some move; only the first leads on to the dance links.
};

}  // namespace nibbleton
