#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/skeleton/names.h"
#include "engine/skeleton/pose.h"

namespace engine {

class Skeleton;
class Texture;

/// An interrupted move ends without an event.
enum class MoveEvent { start, complete, loopComplete };

struct PlayOptions {
  double speed = 1;
  std::optional<bool> loop;  ///< Overrides the rig's flag.
};

/// A name in a skeleton: one bone, or a group that the rig has named. Whatever is set here outlasts moves.
/// It is for use on the spot; keep the name, not the handle.
class Bone {
 public:
  /// A hidden bone's children stay in sight, unless `withChildren` is true.
  Bone& setVisible(bool visible, bool withChildren = false);
  Bone& setColor(Color tint);
  /// 0 to 255.
  Bone& setOpacity(double opacity);
  /// Any skin of the armature. In a group, the first bone takes it, and likewise a picture.
  Bone& setSkin(SkinName skin) { return setSkin(skin.text); }
  /// For a skin whose name is put together at run time.
  Bone& setSkin(std::string_view skin);
  /// Refused: a skin spelt out in quotes should be its typed name.
  template <std::size_t N>
  Bone& setSkin(const char (&)[N]) = delete;
  /// Shows a picture in place of the skin: centred in the skin's box, and as large as fits.
  Bone& setPicture(std::shared_ptr<const Texture> picture);
  /// The same by resource name.
  Bone& setPicture(const std::string& name);

  bool isVisible() const;
  Color color() const;
  double opacity() const;
  /// Empty without one.
  std::string_view skin() const;
  /// Null while it shows a skin.
  const Texture* picture() const;
  /// On screen, in the present pose: the pivot, and the box round the skin.
  Vec2 worldPosition() const;
  Rect worldBox() const;

 private:
  friend class Skeleton;

  /// What the game has done to a bone.
  struct Dress {
    bool visible = true;
    Color tint;
    double opacity = 255;
    int skin = Armature::kNone;
    std::shared_ptr<const Texture> picture;
  };

  Bone(Skeleton& skeleton, std::span<const int> bones) : skeleton_(skeleton), bones_(bones) {}
  const Dress& dress() const;

  Skeleton& skeleton_;
  std::span<const int> bones_;
};

/// A posed, moving armature. Its size is the rig's fixed box, anchored at the centre. Its opacity and tint
/// apply to the whole figure. A missing file, move, bone or skin is an error in the journal, and skipped.
/// The names come typed from "names/<owner>.h"; the overloads that take text are for names put together at
/// run time, and for code that still spells them.
class Skeleton : public Fluent<Skeleton, Node> {
 public:
  using Listener = std::function<void(MoveEvent event, const std::string& move)>;

  /// `file` is a resource path without its ending. `atlas` names its picture when that is not the file's,
  /// as one with the largest scale it shows at does.
  explicit Skeleton(std::string file, std::string atlas = {})
      : file_(std::move(file)), atlasName_(atlas.empty() ? file_ + ".png" : std::move(atlas)) {}

  const Armature& armature() const { return *armature_; }

  /// Starts a move from its beginning, easing out of the present pose. One that does not loop holds its
  /// last frame.
  void play(std::string_view move, PlayOptions options = {});
  void play(MoveName move, PlayOptions options = {}) { play(move.text, options); }
  /// Holds the present pose.
  void stop();
  /// Holds one moment of a move.
  void showFrame(std::string_view move, double frame);
  /// The move last played, running or not.
  const std::string& move() const { return moveName_; }
  bool isPlaying() const { return state_ != State::still; }
  /// Of one pass at speed 1.
  Seconds duration(std::string_view move) const;
  Seconds duration(MoveName move) const { return duration(move.text); }
  /// Events come from the tick, never from within `play`. The listener may play or remove the skeleton.
  void setListener(Listener listener) { listener_ = std::move(listener); }
  /// `then` runs from the tick each time a move reaches the frame where its rig marks `event`, once a pass,
  /// and in a loop each pass; it replaces what listened to that event before. It may play or remove the
  /// skeleton, and whatever the move marks after that frame is then not told.
  void onEvent(std::string event, std::function<void()> then);
  void onEvent(EventName event, std::function<void()> then) {
    onEvent(std::string(event.text), std::move(then));
  }
  /// Where the rig marks `event` in one pass of `move` at speed 1, for a plan that must be made ahead.
  std::optional<Seconds> eventTime(std::string_view move, std::string_view event) const;
  std::optional<Seconds> eventTime(MoveName move, EventName event) const {
    return eventTime(move.text, event.text);
  }

  bool hasBone(std::string_view name) const { return armature_->names.contains(name); }
  Bone bone(std::string_view name);
  Bone bone(BoneName name) { return bone(name.text); }
  bool hasBone(BoneName name) const { return hasBone(name.text); }

  /// Flips the figure about the middle of its box, keeping its scale.
  void setMirrored(bool mirrored);
  bool isMirrored() const { return scale().x < 0; }

 protected:
  void onRender() override;
  void onTick() override;
  bool isOpaqueAt(Vec2 local) const override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  friend class Bone;

  enum class State { still, starting, running };

  /// One bone's picture as it is to be shown now.
  struct Piece {
    int bone = 0;
    double z = 0;
    const Texture* texture = nullptr;
    Armature::Picture picture;
    Affine transform;  ///< From the picture's box to the armature's coordinates.
  };

  const Armature::Move* findMove(std::string_view name) const;
  void advance();
  void tell(MoveEvent event);
  /// Tells the events of this pass up to `frame`; false if a listener played another move or removed this.
  bool reachEvents(double frame);
  void updatePose() const;
  int skinOf(int bone) const;
  Affine skinToArmature(int bone) const;
  Affine armatureToLocal() const { return Affine::translation(-armature_->box.origin()); }
  std::optional<Piece> pieceOf(int bone) const;
  LimbStrip stripOf(const Piece& piece) const;
  Color paintOf(int bone) const;

  std::string file_;
  std::string atlasName_;
  std::shared_ptr<const Armature> armature_;
  std::shared_ptr<const Texture> atlas_;
  std::vector<Bone::Dress> dresses_;
  Listener listener_;
  std::map<std::string, std::function<void()>, std::less<>> eventListeners_;

  const Armature::Move* move_ = nullptr;
  std::string moveName_;
  State state_ = State::still;
  double frame_ = 0;
  double speed_ = 1;
  bool loops_ = false;
  double reached_ = -1;  ///< The frame up to which this pass's events are told.
  int plays_ = 0;        ///< Counts `play`, so that a listener that plays is noticed.

  Pose blendFrom_;
  Seconds blendLeft_ = 0;
  Random blinkDice_{0};
  Seconds untilBlink_ = 0;  // Negative while the eyes are shut.

  // Worked out only when something is drawn or asked.
  mutable bool poseIsStale_ = true;
  mutable Pose pose_;
  mutable std::vector<Placement> placements_;
  std::vector<Piece> pieces_;
};

}  // namespace engine
