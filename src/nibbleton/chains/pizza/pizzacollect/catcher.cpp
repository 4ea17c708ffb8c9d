#include "nibbleton/chains/pizza/pizzacollect/catcher.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "names/pizza.h"
#include "nibbleton/chains/pizza/pizzacollect/collect_layer.h"
#include "nibbleton/chains/pizza/pizzacollect/lanes.h"
#include "sounds/pizza.h"

namespace nibbleton::pizza {

using namespace rig::ps;
namespace {

constexpr auto kPileBone = bones::ps1_zpgg;
constexpr auto kPhoto = "photo1.png";
constexpr auto kBreathe = moves::ps1_huxi1, kRun = moves::ps1_jie;

// The pile fills row by row from the bottom.
constexpr std::array<double, 5> kPileColumns{54, 80, 96, 118, 132};
constexpr double kPileBottom = 165, kPileRowGap = 10;
constexpr int kMostPieces = 25;

/// How far short of the guided lane a drag is good enough.
constexpr double kHoldReach = 20;
constexpr Seconds kWalkSoundLinger = 10.0 / 60;
/// High enough for its feet and for the whole spotlight ring round it, which reaches 165 below its middle.
constexpr double kFootY = 66;

}  // namespace

/// The caught pieces. It lies in the armature, exactly where the bone will show their photo.
class Pile : public Node {
 public:
  explicit Pile(Skeleton& armature) : armature_(armature) {}

  void visit(Renderer& renderer, const Affine& parentToWorld) override {
    followBowl();
    Node::visit(renderer, parentToWorld);
  }
  void followBowl() { setPosition(toParent(armature_.bone(kPileBone).worldPosition())); }

 private:
  Skeleton& armature_;
};

void Catcher::onRender() {
  PizzaBase::onRender();
  Tools::setNodeName(*this, "pizza");
  setAnchor({0.5, 0}).setPosition({stopX(kStartLane), kFootY}).setScale(0.8);
  pile_ = armature().add<Pile>(armature());
  pile_->setSize(size()).setAnchor({0.5, 0.5});
  bindTouch();
}

double Catcher::stopX(int lane) const { return kLanes[lane - 1].stop + screen().xOffset; }

int Catcher::lane() const {
  // An array rather than a braced list, which clang 14 cannot take through ranges::min.
  constexpr std::array kEachLane{1, 2, 3, 4};
  return std::ranges::min(kEachLane, {}, [this](int lane) { return std::abs(stopX(lane) - x()); });
}

ActionHandle Catcher::glideTo(double goal, Seconds time, Callback then) {
  return line(tween(time, [from = x(), goal](
                              Node& node, double progress) { node.setX(std::lerp(from, goal, progress)); }),
              [then = std::move(then)] {
                if (then) then();
              });
}

Claim Catcher::onTouchBegan(const Touch&) {
  if (!isCanTouch_) return Claim::decline;
  snap_.stop();
  return Claim::swallow;
}

Follow Catcher::onTouchMoved(const Touch& touch) {
  const double step = touch.delta().x;
  if (step != 0) face(step < 0 ? Side::left : Side::right);
  if (std::abs(step) > 1) layer_.removeGuideMask();
  running();
  shift({step, 0});
  if (!layer_.isGuiding()) {
    setX(std::clamp(x(), stopX(1), stopX(kLanes.size())));
  } else if (x() > stopX(kGuidedLane) - kHoldReach) {
    holdInGuidedLane();
    return Follow::stop;
  }
  return Follow::keep;
}

void Catcher::onTouchEnded(const Touch&) {
  isCanTouch_ = false;
  const double goal = stopX(lane());
  if (goal != x()) turnTo(goal < x() ? Side::left : Side::right);
  snap_ = glideTo(goal, 0.1, [this] {
    stopRun();
    walkSound_.stop();
    isCanTouch_ = true;
    if (layer_.isGuiding() && lane() == kGuidedLane) holdInGuidedLane();
  });
}

void Catcher::face(Side side) {
  turnTo(side);
  HeldSound& sound = side == Side::left ? goLeftSound_ : goRightSound_;
  if (lastSounded_ == side || sound.isPlaying()) return;
  lastSounded_ = side;
  sound.start(side == Side::left ? fx::goLeft : fx::goRight);
}

void Catcher::holdInGuidedLane() {
  setX(stopX(kGuidedLane));
  stopRun();
  isCanTouch_ = false;
  layer_.removeHandAndStartGame();
}

void Catcher::running() {
  walkSound_.start(fx::walk);
  hush_.stop();
  hush_ = plan(kWalkSoundLinger, [this] { walkSound_.stop(); });
  if (armature().move() == kRun) return;
  play(kRun);
  laugh();
}

void Catcher::stopRun() {
  laugh_.stop();
  if (armature().move() != kBreathe) play(kBreathe);
}

void Catcher::laugh() {
  laugh_.start(fx::runLaugh[walkVoiceId_], [this] {
    ++walkVoiceId_;
    laugh();
  });
}

void Catcher::showIngredients(int kind) {
  if (hasCollectNum_ == kMostPieces) return;
  const auto [row, column] = std::div(hasCollectNum_++, int(kPileColumns.size()));
  pile_->add<Sprite>(fmt::format("pizza/add/ingredients/{}.png", kind))
      .setPosition({kPileColumns[column], kPileBottom + row * kPileRowGap})
      .setScale(0.4);
}

Seconds Catcher::happy() {
  unbindTouch();
  snap_.stop();
  laugh_.stop();
  shotIngredient();
  playEffect(fx::bowlFull);
  return play(moves::ps1_kx);
}

// If the photo cannot be saved, the pieces themselves stay in the bowl.
void Catcher::shotIngredient() {
  // The bone mirrors its picture, so it is taken facing right.
  const bool wasMirrored = armature().isMirrored();
  armature().setMirrored(false);
  pile_->followBowl();
  const bool saved = engine().renderer().shot(
      {.nodes = {pile_.get()}, .rect = pile_->worldBox(), .path = game().cameraPhotoPath() / kPhoto});
  armature().setMirrored(wasMirrored);
  if (!saved) return;
  pile_->setVisible(false);
  changeBoneWithFile(kPileBone, kPhoto);
}

}  // namespace nibbleton::pizza
