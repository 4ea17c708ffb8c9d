#pragma once

#include <string>

#include "names/noodle.h"
#include "nibbleton/characters/food_character.h"

namespace nibbleton {

/// The big noodle, curly and unpainted unless told otherwise. Its four dances follow one another for ever.
class NoodleBase : public FoodCharacter {
 public:
  struct Def {
    std::string animName;
    int id = 1;             ///< 1 to 5: whose painting it wears.
    bool straight = false;  ///< As it is before the iron, and on the loading screen.
  };

  /// The bone that is painted.
  static constexpr BoneName kBodyBone = noodle::rig::mt_j_dh::bones::jmt_st_j;

  explicit NoodleBase(Def def);

  void straighten();
  void curlyHair();
  /// The file name of its painting.
  std::string getSaveName() const;
  /// Puts its painting on.
  void changeFinishPart();

  /// Breathes with its body quite still.
  void playBreathAction();
  /// Footsteps, until `stopFootsteps`.
  void walkSound();

 protected:
  void onRender() override;
  void movementHandler(MoveEvent event, const std::string& move) override;

 private:
  void dress(SkinName skin, bool curls);

  int id_;
  bool startsStraight_;
};

}  // namespace nibbleton
