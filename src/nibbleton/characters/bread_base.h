#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nibbleton/characters/food_character.h"

namespace nibbleton {

/// An animal toast: a slice with the face of a bear (id 1), a fox (2) or a rabbit (3) on it.
/// Its names are given without their prefix, from bread::rig::tsn_guge: moves::hx2 idles, moves::kx cheers
/// and then idles, moves::tw dances.
class BreadBase : public FoodCharacter {
 public:
  enum class Look {
    plain,     ///< The slice alone.
    painted,   ///< The slice, with the face as the child last painted it.
    portrait,  ///< That face without the slice.
  };

  struct Def {
    int id = 1;
    std::optional<MoveEnding> state;  ///< Its first move.
    Look look = Look::plain;
    std::string atlas;  ///< Its picture, when not its rig's own.
  };

  static constexpr int kKinds = 3;
  /// The rig of kind `id`.
  static std::string rigOf(int id);

  explicit BreadBase(const Def& def);

  int id() const { return id_; }
  /// The file that holds the child's painting of this face.
  std::string getSaveName() const;

  void animalPlay(MoveEnding state, PlayOptions options = {}) { play(prefixed(state), options); }
  Seconds getBoneTime(MoveEnding state) const { return getAnimationTime(prefixed(state)); }
  /// The full name of a move, a bone or a skin.
  std::string prefixed(MoveEnding name) const { return withPrefix(name.text); }
  std::string prefixed(BoneEnding name) const { return withPrefix(name.text); }
  std::string prefixed(SkinEnding name) const { return withPrefix(name.text); }

  void hideAnimalFace();
  /// Puts the child's painting on the face.
  void cahngeFace();
  /// Leaves only the face and the limbs.
  void hideBody();

 protected:
  void onRender() override;
  void movementHandler(MoveEvent event, const std::string& move) override;

  void setBonesVisible(std::initializer_list<BoneEnding> names, bool visible);

 private:
  std::string withPrefix(std::string_view name) const;

  int id_;
  Look look_;
};

}  // namespace nibbleton
