#pragma once

#include <string>

#include "names/cake.h"
#include "nibbleton/characters/food_character.h"
#include "nibbleton/services/records/cake.h"

namespace nibbleton {

/// The two-tier cake. It begins with all its trimmings unless it is `plain`.
///
///     add<CakeBase>(CakeBase::Def{.animName = "dg_hx1"}).phaseTwoState(data);
class CakeBase : public FoodCharacter {
 public:
  struct Def {
    std::string animName = cake::rig::dangao_guge::moves::dg_pahezihuxi;
    bool plain = false;  ///< Bare sponge, as on the loading screen.
    /// A plain cake wears a vanilla cream, but not where the child is to cream it: there it would read as
    /// done.
    bool vanilla = true;
  };

  enum class Breath { standing, leaning, still };

  struct JumpTimes {
    Seconds flight = 0;  ///< Until the landing begins.
    Seconds landing = 0;
  };

  /// A cream: its bone, the name that its painting is saved under, and the plain cake's cream in its place.
  struct Cream {
    BoneName bone;
    const char* saveName;
    BoneName plainBone;
  };
  static constexpr Cream kTopCream{cake::rig::dangao_guge::bones::dg_shangnaiyou, "cakeup.png",
                                   cake::rig::dangao_guge::bones::plain_up};
  static constexpr Cream kBottomCream{cake::rig::dangao_guge::bones::dg_xianaiyou, "cakedown.png",
                                      cake::rig::dangao_guge::bones::plain_down};
  static constexpr int kCherries = 6;
  static constexpr int kCandles = 5;

  explicit CakeBase(const Def& def)
      : FoodCharacter({cake::rig::dangao_guge::file, def.animName}, Side::right),
        plain_(def.plain),
        vanilla_(def.plain && def.vanilla) {}

  /// Takes off the creams, the cherries and the candles.
  void init();
  /// Puts on the painted creams and the cherries.
  void phaseOneState();
  /// The same, and gives each candle its picture. It neither shows nor hides a candle.
  void phaseTwoState(const CakeData& data = {});

  void showCream(const Cream& cream);
  void showCherry(int cherryId);
  void showCandle(PlantedCandle candle);

  /// A squash after something is put on it. Every squash but the first starts from the close-up's scale, 1.5.
  void rhythmAct();

  void breath(Breath kind = Breath::standing);
  /// Pops up and waves every few seconds, until its actions are stopped.
  void sayHello();
  /// Plays a jump on the spot; the caller moves the node.
  JumpTimes jumpBegin();
  void walk() { play(cake::rig::dangao_guge::moves::dg_zoulu1); }
  Seconds happy() { return play(cake::rig::dangao_guge::moves::dg_kxhuishou); }
  /// The party dance.
  void happyWithLighting();

 protected:
  void onRender() override;
  void movementHandler(MoveEvent event, const std::string& move) override;

 private:
  void dressCandle(PlantedCandle candle);

  bool plain_;
  bool vanilla_;
  bool hasSquashed_ = false;
  ActionHandle rhythm_;
};

}  // namespace nibbleton
