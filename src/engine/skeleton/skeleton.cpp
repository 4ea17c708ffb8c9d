/*
 * Plays moves on an armature, tells their events, and draws or hit-tests the result. `onRender`
 * has to run first, since it loads the armature and sizes the lists that are indexed by bone.
 * `play` only sets a move up; the ticks start it, advance the frame and call the listeners. The
 * pose is sampled later, when `updatePose` finds it stale, and drawing and hit-testing both take
 * their pieces from `pieceOf`. A listener may play another move or remove the skeleton, so the
 * code checks for both before it goes on with a pass.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/skeleton/skeleton_cache.h"

namespace engine {
namespace {

constexpr Seconds kBlendTime = 0.1;
constexpr Seconds kBlinkTime = 0.13;
constexpr Seconds kShortestStare = 1.8, kLongestStare = 4.5;
/// Frames add up in steps of 0.4, which a double cannot hold exactly.
constexpr double kFrameSlack = 1e-6;

Rect fitInside(Size picture, const Rect& box) {
  // The smaller ratio wins, so the whole picture fits: 200 by 100 in a box of 100 by 100 is shown
  // at 100 by 50.
  return Rect::around(box.centre(),
                      picture * std::min(box.width / picture.width, box.height / picture.height));
}

bool covers(const Texture& texture, const Armature::Picture& picture, Vec2 point) {
  const auto& [box, atlas] = picture;
  if (!box.contains(point)) return false;
  const double u = atlas.x + atlas.width * (point.x - box.x) / box.width;
  // `v` runs down from the top of the box, while the texture is asked with y counted from the
  // bottom; hence the `1 - v` below.
  const double v = atlas.y + atlas.height * (box.top() - point.y) / box.height;
  return texture.isOpaqueAt({u * texture.size().width, (1 - v) * texture.size().height});
}

// Treats the limb as a row of discs, one at each cut and as wide as the strip. Transparent parts
// of its picture count as covered.
bool covers(const LimbStrip& strip, Vec2 point) {
  for (int step = 0; step <= LimbStrip::kSteps; ++step) {
    const Vec2 middle = lerp(strip.left[step], strip.right[step], 0.5);
    if (distance(point, middle) <= distance(strip.left[step], middle)) return true;
  }
  return false;
}

void drawStrip(Renderer& renderer, const Texture& texture, const Rect& uv, const LimbStrip& strip,
               const Affine& toWorld, Paint paint) {
  // Neighbouring quads share a cut and its `v`, so the picture runs on without a seam; step 2 of 8
  // lies a quarter of the way along it.
  const auto v = [&](int step) { return uv.y + uv.height * step / LimbStrip::kSteps; };
  for (int step = 0; step < LimbStrip::kSteps; ++step) {
    renderer.drawQuad(
        texture,
        {Vertex{strip.left[step], {uv.x, v(step)}}, Vertex{strip.right[step], {uv.right(), v(step)}},
         Vertex{strip.right[step + 1], {uv.right(), v(step + 1)}},
         Vertex{strip.left[step + 1], {uv.x, v(step + 1)}}},
        toWorld, paint);
  }
}

}  // namespace

void Skeleton::onRender() {
  armature_ = engine().skeletons().get(file_);
  if (armature_) {
    atlas_ = engine().textures().get(atlasName_);
  } else {
    // An empty armature stands in for one that failed to load, so that the other methods need no
    // null check: loops over bones do nothing and lookups report a missing name.
    armature_ = std::make_shared<const Armature>();
  }
  dresses_.resize(armature_->bones.size());
  pose_.resize(armature_->bones.size());
  // Until a move is played, the figure is posed from the rest move. `move_` points into
  // `armature_`, which keeps it alive.
  move_ = &armature_->rest;
  blinkDice_ = random().fork();
  untilBlink_ = blinkDice_.real(kShortestStare, kLongestStare);
  setSize(armature_->box.size()).setAnchor({0.5, 0.5});
  setTicking(true);
}

void Skeleton::play(std::string_view move, PlayOptions options) {
  const Armature::Move* next = findMove(move);
  if (!next) return;
  // A pose that was never on screen is nothing to ease out of.
  if (state_ != State::starting && !moveName_.empty()) {
    // Must come before `move_` and `frame_` change, as it samples the old move. If a blend is
    // still under way, its mixture becomes the new starting pose, so there is no jump.
    updatePose();
    blendFrom_ = pose_;
    blendLeft_ = kBlendTime;
  }
  move_ = next;
  moveName_ = move;
  state_ = State::starting;
  frame_ = 0;
  // Below zero, so that an event marked at frame 0 is still told.
  reached_ = -1;
  ++plays_;
  // A negative speed becomes 0, which holds the frame, as moves do not run backwards.
  speed_ = std::max(0.0, options.speed);
  loops_ = options.loop.value_or(next->loops);
  poseIsStale_ = true;
}

void Skeleton::stop() { state_ = State::still; }

void Skeleton::showFrame(std::string_view move, double frame) {
  play(move);
  // Stopped before any tick sees the `starting` state, so no start event is told.
  stop();
  frame_ = std::clamp(frame, 0.0, double(move_->frames));
  // The wanted moment shows at once, not eased in from the pose before it.
  blendLeft_ = 0;
}

Seconds Skeleton::duration(std::string_view move) const {
  const Armature::Move* found = findMove(move);
  return found ? found->frames / kMoveFps : 0;
}

void Skeleton::onEvent(std::string event, std::function<void()> then) {
  eventListeners_.insert_or_assign(std::move(event), std::move(then));
}

std::optional<Seconds> Skeleton::eventTime(std::string_view move, std::string_view event) const {
  const Armature::Move* found = findMove(move);
  if (!found) return std::nullopt;
  const auto marked = found->events.find(event);
  if (marked != found->events.end()) return marked->second / kMoveFps;
  engine().journal().error("missing event " + std::string(event) + " of " + std::string(move) + " in " +
                           file_);
  return std::nullopt;
}

Bone Skeleton::bone(std::string_view name) {
  const auto found = armature_->names.find(name);
  if (found != armature_->names.end()) return {*this, found->second};
  engine().journal().error("missing bone " + std::string(name) + " in " + file_);
  // A handle without bones lets the caller go on chaining calls, which then change nothing.
  return {*this, {}};
}

void Skeleton::setMirrored(bool mirrored) {
  // Taking the absolute value first makes repeated calls harmless: mirroring a scale of -1.5 again
  // leaves -1.5.
  setScale({std::abs(scale().x) * (mirrored ? -1 : 1), scale().y});
}

const Armature::Move* Skeleton::findMove(std::string_view name) const {
  const auto found = armature_->moves.find(name);
  if (found != armature_->moves.end()) return &found->second;
  engine().journal().error("missing move " + std::string(name) + " in " + file_);
  return nullptr;
}

void Skeleton::onTick() {
  poseIsStale_ = true;
  blendLeft_ = std::max(0.0, blendLeft_ - kTick);
  untilBlink_ -= kTick;
  // The count runs on below zero while the eyes are shut, and a new stare is drawn once 0.13
  // seconds of that have passed.
  if (untilBlink_ < -kBlinkTime) untilBlink_ = blinkDice_.real(kShortestStare, kLongestStare);

  if (state_ == State::starting) {
    state_ = State::running;
    tell(MoveEvent::start);
  }
  // Checked afresh, since the start listener may have stopped, replaced or removed the move. A
  // move it plays is `starting` again and waits for the next tick.
  if (state_ == State::running && isAlive()) advance();
}

void Skeleton::advance() {
  frame_ += kTick * kMoveFps * speed_;
  poseIsStale_ = true;
  // The slack lets a sum such as 9.9999999 count as frame 10; otherwise an event or the end could
  // come a tick late.
  if (!reachEvents(frame_ + kFrameSlack) || frame_ + kFrameSlack < move_->frames) return;
  if (loops_) {
    // Keeps the overshoot, so that loops do not drift: in a move of 20 frames, 20.4 becomes 0.4. A
    // sum just short of the end becomes 0.
    frame_ = std::fmod(std::max(0.0, frame_ - move_->frames), move_->frames);
    reached_ = -1;
    const int plays = plays_;
    tell(MoveEvent::loopComplete);
    // Events at the very start of the new pass are due in this same tick, unless the listener has
    // begun another move.
    if (plays == plays_ && isAlive()) reachEvents(frame_ + kFrameSlack);
  } else {
    frame_ = move_->frames;
    // Set before the listener is told, so that a move it plays is not stopped again.
    state_ = State::still;
    tell(MoveEvent::complete);
  }
}

void Skeleton::tell(MoveEvent event) {
  // Copies, since the listener may replace both.
  if (const Listener listener = listener_) listener(event, std::string(moveName_));
}

bool Skeleton::reachEvents(double frame) {
  std::vector<std::pair<int, std::string_view>> due;
  for (const auto& [name, at] : move_->events) {
    if (at > reached_ && at <= frame) due.emplace_back(at, name);
  }
  // Set before any listener runs: if one calls `play`, the reset to -1 has to stand.
  reached_ = std::max(reached_, frame);
  // The events are stored by name; sorting puts them in order of frame, and by name within a
  // frame.
  std::ranges::sort(due);
  const int plays = plays_;
  for (const auto& [at, name] : due) {
    const auto found = eventListeners_.find(name);
    // Copies, since the listener may replace itself.
    if (found != eventListeners_.end()) std::function<void()>(found->second)();
    // After another `play`, the rest of `due` belongs to a move that is over.
    if (plays != plays_ || !isAlive()) return false;
  }
  return true;
}

void Skeleton::updatePose() const {
  if (!std::exchange(poseIsStale_, false)) return;
  samplePose(*move_, frame_, pose_);
  // The weight falls from 1 to 0 as the blend runs out: with 0.05 of 0.1 seconds left, half of the
  // old pose remains.
  if (blendLeft_ > 0) blendPose(blendFrom_, blendLeft_ / kBlendTime, pose_);
  placeBones(*armature_, pose_, placements_);
}

// The game's choice outranks the move's, and that the rig's.
int Skeleton::skinOf(int bone) const {
  updatePose();
  if (dresses_[bone].skin != Armature::kNone) return dresses_[bone].skin;
  const int moved = int(pose_[bone][Channel::skin]);
  return moved != Armature::kNone ? moved : armature_->bones[bone].skin;
}

Affine Skeleton::skinToArmature(int bone) const {
  updatePose();
  // The flip acts on the skin alone. It is kept out of the placement, so the bone's children do
  // not inherit it.
  return placements_[bone].transform * Affine::scaling({armature_->bones[bone].flipped ? -1.0 : 1.0, 1});
}

std::optional<Skeleton::Piece> Skeleton::pieceOf(int bone) const {
  // Comes first because it updates the pose, which the lines below read directly.
  const int skin = skinOf(bone);
  const Bone::Dress& dress = dresses_[bone];
  if (!dress.visible || skin == Armature::kNone || placements_[bone].opacity <= 0) return std::nullopt;

  const auto& looks = armature_->skins[skin].looks;
  Piece piece{bone, armature_->bones[bone].z + pose_[bone][Channel::z], atlas_.get(),
              looks.at(Armature::kPlainLook), skinToArmature(bone)};
  int look = int(pose_[bone][Channel::look]);
  // Only the plain look blinks; any other look that the move sets stays as it is.
  if (look == Armature::kPlainLook && armature_->bones[bone].blinks && untilBlink_ < 0)
    look = Armature::kClosedLook;
  if (dress.picture) {
    // The game's picture is a texture of its own, so all of it is used, fitted into the box of the
    // plain look.
    piece.texture = dress.picture.get();
    piece.picture = {fitInside(dress.picture->size(), piece.picture.box), {0, 0, 1, 1}};
  } else if (looks.contains(look)) {
    piece.picture = looks.at(look);
  }
  // Nothing is shown without a texture, as when the atlas is null, or with a box of no width.
  return piece.texture && piece.picture.box.width > 0 ? std::optional(piece) : std::nullopt;
}

LimbStrip Skeleton::stripOf(const Piece& piece) const {
  // Reads the pose and placements as they stand, so the piece must come fresh from `pieceOf`. The
  // picture's width becomes the limb's thickness.
  return bendLimb(*armature_, placements_, piece.bone, pose_[piece.bone][Channel::bend],
                  piece.picture.box.width);
}

Color Skeleton::paintOf(int bone) const {
  const Bone::Dress& dress = dresses_[bone];
  const auto dyed = [dye = armature_->bones[bone].dye](double own, double figure) {
    // `dye` is how strongly the bone takes its own tint: at 0 the tint has no effect, at 1 it
    // multiplies. A tint of 51 on a figure colour of 200 gives 40 at 1 and 8 at 2.
    return std::uint8_t(std::lround(figure * std::pow(own / 255, dye)));
  };
  // The figure's and the dress's opacity go up to 255, the placement's is a factor: 255 * 0.5 *
  // 128 / 255 gives 64.
  const double alpha = opacity() * placements_[bone].opacity * dress.opacity / 255;
  return {dyed(dress.tint.r, color().r), dyed(dress.tint.g, color().g), dyed(dress.tint.b, color().b),
          std::uint8_t(std::lround(std::min(alpha, 255.0)))};
}

bool Skeleton::isOpaqueAt(Vec2 local) const {
  // Local coordinates start at the corner of the rig's box; this undoes `armatureToLocal`.
  const Vec2 point = local + armature_->box.origin();
  for (int bone = 0; bone < std::ssize(dresses_); ++bone) {
    const auto piece = pieceOf(bone);
    if (!piece || dresses_[bone].opacity == 0) continue;
    const bool isLimb = armature_->bones[bone].tip != Armature::kNone;
    // A strip is already in the armature's coordinates, while a plain picture needs the point
    // taken back into its own box.
    if (isLimb ? covers(stripOf(*piece), point)
               : covers(*piece->texture, piece->picture, piece->transform.inverse() * point)) {
      return true;
    }
  }
  return false;
}

void Skeleton::draw(Renderer& renderer, const Affine& toWorld) {
  pieces_.clear();
  for (int bone = 0; bone < std::ssize(dresses_); ++bone) {
    if (const auto piece = pieceOf(bone)) pieces_.push_back(*piece);
  }
  // The bone's index settles equal depths, so that the order of drawing stays the same from frame
  // to frame.
  std::ranges::sort(pieces_, {}, [](const Piece& piece) { return std::pair(piece.z, piece.bone); });

  const Affine armatureToWorld = toWorld * armatureToLocal();
  for (const Piece& piece : pieces_) {
    const Paint paint{paintOf(piece.bone)};
    if (armature_->bones[piece.bone].tip != Armature::kNone) {
      // `piece.transform` is left out here, since the strip's points were worked out from the
      // placements.
      drawStrip(renderer, *piece.texture, piece.picture.atlas, stripOf(piece), armatureToWorld, paint);
    } else {
      renderer.drawRegion(*piece.texture, piece.picture.atlas, piece.picture.box,
                          armatureToWorld * piece.transform, paint);
    }
  }
}

}  // namespace engine
