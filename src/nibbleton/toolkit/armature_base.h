#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton.h"
#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton {

/// A character: a node the size of its rig's box, anchored at its centre, with the armature in its middle.
/// It fades as a whole, and its opaque pixels are those of the present pose.
///
///     play(moves::gd_zs, [this] { walkOff(); });
///     line(perform(moves::gd_dage), effect(fx::burp), playing(moves::gd_huxi));
class ArmatureBase : public InGame<Node> {
 public:
  struct Def {
    std::string file;      ///< "bone/cake/dangao_guge". A file holds one armature.
    std::string animName;  ///< Its first move. Without one it stands still.
    std::string atlas;     ///< Its picture when that is not the file's, such as one halved for the display.
  };

  /// The part of the screen to save: the node's unscaled box, moved by `offset` and enlarged by `extra`.
  struct Portrait {
    std::string name;  ///< Without ".png".
    Vec2 offset;
    Size extra;
  };

  explicit ArmatureBase(Def def) : def_(std::move(def)) {}

  Skeleton& armature() const { return *armature_; }

  /// These give the length of one pass of the move at speed 1, whatever the options.
  Seconds play(std::string_view move, PlayOptions options = {});
  /// `then` runs once, when the move or its first loop ends, and never if another move interrupts it.
  Seconds play(std::string_view move, Callback then, PlayOptions options = {});
  Seconds play(MoveName move, PlayOptions options = {}) { return play(move.text, options); }
  Seconds play(MoveName move, Callback then, PlayOptions options = {}) {
    return play(move.text, std::move(then), options);
  }
  Seconds getAnimationTime(std::string_view move) const { return armature_->duration(move); }
  Seconds getAnimationTime(MoveName move) const { return armature_->duration(move); }
  /// Where the rig marks `event` in `move` at speed 1, for what must be planned ahead; 0 without it.
  Seconds eventTime(MoveName move, EventName event) const {
    return armature_->eventTime(move, event).value_or(0);
  }
  /// Each move as the one before ends, and `then` after the last. Another move drops what is left.
  void playInTurn(const std::vector<std::string>& moves, Callback then = {});

  /// Action words: the first starts the move and goes straight on, the second waits for as long as it takes.
  Action playing(MoveName move, PlayOptions options = {}) { return playing(move.text, options); }
  Action perform(MoveName move, PlayOptions options = {}) { return perform(move.text, options); }
  /// For a move whose name is put together at run time. Neither takes a bone's or a skin's name.
  Action playing(std::string_view move, PlayOptions options = {});
  Action perform(std::string_view move, PlayOptions options = {});

  Bone bone(std::string_view name) const { return armature_->bone(name); }
  Bone bone(BoneName name) const { return armature_->bone(name); }
  /// These ignore a name that the armature lacks.
  void showBone(std::string_view name, bool withChildren = false) const;
  void hideBone(std::string_view name, bool withChildren = false) const;
  void showBone(BoneName name, bool withChildren = false) const { showBone(name.text, withChildren); }
  void hideBone(BoneName name, bool withChildren = false) const { hideBone(name.text, withChildren); }
  /// Puts the child's painting `imgName` ("cakeup.png") on the bone. While there is none, or it is damaged,
  /// the picture of that name in "changeimg" stands in.
  void changeBoneWithFile(std::string_view boneName, const std::string& imgName) const;
  void changeBoneWithFile(BoneName bone, const std::string& imgName) const {
    changeBoneWithFile(bone.text, imgName);
  }

  // A name spelt out in quotes is refused: its typed name would not compile if it were misspelt. Text is for
  // names put together at run time.
  template <std::size_t N>
  Seconds play(const char (&)[N], PlayOptions = {}) = delete;
  template <std::size_t N>
  Seconds play(const char (&)[N], Callback, PlayOptions = {}) = delete;
  template <std::size_t N>
  Seconds getAnimationTime(const char (&)[N]) const = delete;
  template <std::size_t N>
  Action playing(const char (&)[N], PlayOptions = {}) = delete;
  template <std::size_t N>
  Action perform(const char (&)[N], PlayOptions = {}) = delete;
  template <std::size_t N>
  Bone bone(const char (&)[N]) const = delete;
  template <std::size_t N>
  void showBone(const char (&)[N], bool = false) const = delete;
  template <std::size_t N>
  void hideBone(const char (&)[N], bool = false) const = delete;
  template <std::size_t N>
  void changeBoneWithFile(const char (&)[N], const std::string&) const = delete;

  /// Saves a picture of the character alone beside the paintings. A failure is logged and gives false.
  bool shotAndSaveAnimal(const Portrait& portrait);

  void visit(Renderer& renderer, const Affine& parentToWorld) override;

 protected:
  void onRender() override;
  bool isOpaqueAt(Vec2 local) const override;
  /// For moves that always lead to another. It runs before the `then` of `play`, which so has the last word.
  virtual void movementHandler(MoveEvent /*event*/, const std::string& /*move*/) {}

 private:
  void onMoveEvent(MoveEvent event, const std::string& move);

  Def def_;
  Ref<Skeleton> armature_;
  Callback then_;
  std::string thenAfter_;
};

}  // namespace nibbleton
