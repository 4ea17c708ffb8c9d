#pragma once

#include <string>

#include "names/doughnut.h"
#include "nibbleton/characters/food_character.h"

namespace nibbleton {

/// The doughnut. Its moves decide what shows: "ttq_" ones are plain, "ttqcs_" creamed and "ttqcz_" beaded
/// too. Colour ids are 1 red, 2 yellow, 3 blue and 4 brown.
///
///     add<DoughnutBase>(DoughnutBase::Def{.animName = "ttqcs_tw", .colorId = passenger.passengerId});
class DoughnutBase : public FoodCharacter {
 public:
  struct Def {
    std::string animName;
    int colorId = 0;  ///< 0 is the bare doughnut, without cream or beads in any move.
  };

  enum class Breath { plain, creamed, seated, beaded };
  enum class Wave { underLid, plain, creamed };

  static constexpr int kBeadRows = 4;

  explicit DoughnutBase(Def def);

  int colorId() const { return colorId_; }

  void breath(Breath kind = Breath::plain);
  void waveHand(Wave kind);
  void findCar(Callback then) { play(doughnut::rig::ttq_dh::moves::ttqcs_fxc, std::move(then)); }
  void expectation() { play(doughnut::rig::ttq_dh::moves::ttqcs_tk); }
  void dragAct() { play(doughnut::rig::ttq_dh::moves::ttqcs_td); }

  /// Coats it in that colour, seen from the front.
  void phaseOne(int colorId);
  void showFront();
  void showSide();
  void hideBeads();
  /// Rows count from 1 at the top.
  void showBeadRow(int row);

  /// Walks on the spot, seen from the side and facing that way.
  void walk(Side side);
  Seconds walkTime() const;
  void walkSound();
  void closeWalkSound() { stopFootsteps(); }

 protected:
  void onRender() override;
  void movementHandler(MoveEvent event, const std::string& move) override;

 private:
  int colorId_;
};

}  // namespace nibbleton
