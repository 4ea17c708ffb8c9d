/*
 * Drives one armature inside its node. Playing a move stores at most one pending callback, and the
 * armature's listener leads to onMoveEvent, which runs or drops it. Sequences and action words are
 * built on the same play method. The armature is made in onRender, so moves can be played only
 * after that.
 */
#include "nibbleton/toolkit/armature_base.h"

#include <utility>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace nibbleton {

void ArmatureBase::onRender() {
  InGame::onRender();
  armature_ = add<Skeleton>(def_.file, def_.atlas);
  setSize(armature_->size()).setAnchor({0.5, 0.5});
  // Needs the size set just above, since the middle is taken from it.
  armature_->setPosition(middle());
  armature_->setListener([this](MoveEvent event, const std::string& move) { onMoveEvent(event, move); });
  if (!def_.animName.empty()) play(def_.animName);
}

Seconds ArmatureBase::play(std::string_view move, PlayOptions options) {
  return play(move, Callback(), options);
}

Seconds ArmatureBase::play(std::string_view move, Callback then, PlayOptions options) {
  armature_->play(move, options);
  thenAfter_ = move;
  // Replaces the callback of an earlier play, which is dropped without being run.
  then_ = std::move(then);
  if (armature_->move() == move) return getAnimationTime(move);
  // A missing move is skipped, so that the step does not wait for it for ever.
  if (then_) plan(0, std::exchange(then_, {}));
  return 0;
}

void ArmatureBase::playInTurn(const std::vector<std::string>& moves, Callback then) {
  if (moves.empty()) {
    if (then) then();
    return;
  }
  // With moves a and b, the end of a calls this again with b alone, and the end of b calls it with
  // an empty list, which runs the final callback.
  play(moves.front(), [this, moves, then = std::move(then)] {
    playInTurn({moves.begin() + 1, moves.end()}, then);
  });
}

Action ArmatureBase::playing(std::string_view move, PlayOptions options) {
  // The name is copied because the action may run after the caller's text is gone, and the node is
  // checked because it may be gone too.
  return [self = Ref(*this), move = std::string(move), options] {
    if (self) self->play(move, options);
  };
}

Action ArmatureBase::perform(std::string_view move, PlayOptions options) {
  // The length is that of speed 1, so a move of 2 seconds at speed 2 waits 1 second.
  return sequence(playing(move, options), delay(getAnimationTime(move) / options.speed));
}

void ArmatureBase::onMoveEvent(MoveEvent event, const std::string& move) {
  // The start of another move means that someone has played it on the armature itself.
  if (move != thenAfter_) then_ = {};
  // Taken out before the handler runs, because the handler may play another move and store a new
  // callback, which must stay pending. A start event leaves the callback waiting.
  const Callback then = event == MoveEvent::start ? Callback() : std::exchange(then_, {});
  movementHandler(event, move);
  // The handler may have removed this node.
  if (then && isAlive()) then();
}

void ArmatureBase::showBone(std::string_view name, bool withChildren) const {
  if (armature_->hasBone(name)) bone(name).setVisible(true, withChildren);
}

void ArmatureBase::hideBone(std::string_view name, bool withChildren) const {
  if (armature_->hasBone(name)) bone(name).setVisible(false, withChildren);
}

void ArmatureBase::changeBoneWithFile(std::string_view boneName, const std::string& imgName) const {
  const Path saved = game().cameraPhotoPath() / Path(imgName).filename();
  TexturePtr painting = engine().textures().find(saved);
  bone(boneName).setPicture(painting ? painting : engine().textures().get("changeimg/" + imgName));
}

bool ArmatureBase::shotAndSaveAnimal(const Portrait& portrait) {
  // From the anchor to the box's corner: a 200 by 100 node at scale 1, centred on (300, 300), has
  // its corner at (200, 250).
  const Vec2 toCorner{size().width * anchor().x * scale().x, size().height * anchor().y * scale().y};
  const Vec2 corner = worldPosition() - toCorner + portrait.offset;
  return engine().renderer().shot({.nodes = {this},
                                   .rect = {corner.x, corner.y, size().width + portrait.extra.width,
                                            size().height + portrait.extra.height},
                                   .path = game().cameraPhotoPath() / (portrait.name + ".png")});
}

// Opacity is not passed on to children, but the armature is this node's own picture.
void ArmatureBase::visit(Renderer& renderer, const Affine& parentToWorld) {
  // Multiplies the two opacities, so 200 under a node at 51 draws at 40. The armature's own value
  // is put back after drawing, or the fade would compound with each visit.
  const double own = armature_->opacity();
  armature_->setOpacity(own * opacity() / 255);
  InGame::visit(renderer, parentToWorld);
  armature_->setOpacity(own);
}

bool ArmatureBase::isOpaqueAt(Vec2 local) const {
  return armature_->isVisible() && armature_->isTouchOpaque(toWorld(local));
}

}  // namespace nibbleton
