/*
 * Colours, feeds and walks the jelly. Rendering hides the fruit and brings back the plain look, so
 * colour and fruit have to be set after it. A single blend value moves the body tints, the fading
 * milk drawing and the limb skins together. A walk is a repeated pair of strides timed by their
 * moves, and its footsteps are worked out from the same strides, so a change of timing reaches
 * both.
 */
#include "nibbleton/characters/jelly_base.h"

#include <array>

#include "names/jelly.h"
#include "sounds/jelly.h"

namespace nibbleton {
namespace {

using namespace jelly::rig::gd_sg1;

// The colours of one bone: `startRgb` is the plain look, and `endRgb` holds the full colours in
// the order of the colour ids, with id 1 at index 0.
struct Tint {
  BoneName boneName;
  Color startRgb;
  std::array<Color, 4> endRgb;
};

constexpr std::array kBodyTints{
    Tint{bones::gd_dz, {255, 230, 201}, {{{252, 134, 160}, {255, 214, 79}, {159, 238, 74}, {78, 218, 252}}}},
    Tint{
        bones::gd_ding, {253, 220, 209}, {{{253, 117, 147}, {255, 206, 63}, {159, 240, 78}, {78, 218, 252}}}},
    Tint{bones::gd_yst, {255, 249, 226}, {{{255, 149, 172}, {255, 224, 79}, {173, 247, 93}, {88, 232, 255}}}},
    Tint{bones::gd_zst, {255, 249, 226}, {{{255, 149, 172}, {255, 224, 79}, {173, 247, 93}, {88, 232, 255}}}},
    Tint{bones::gd_st,
         {255, 253, 233},
         {{{255, 161, 181}, {255, 234, 84}, {185, 252, 113}, {102, 242, 255}}}}};
// The end colours are the same as those of gd_st above, so the two have to be changed together if
// the puddle is to go on matching that bone.
constexpr Tint kPuddleTint{
    bones::gd_dzbj, kWhite, {{{255, 161, 181}, {255, 234, 84}, {185, 252, 113}, {102, 242, 255}}}};

// The order gives the fruit ids: fruit 1 is the first skin and fruit 6 the last, so reordering
// these would change what the records show.
constexpr std::array kFruitSkins{skins::sg_mht, skins::sg_xj, skins::sg_jz1,
                                 skins::sg_xg,  skins::sg_lm, skins::sg_cm};
constexpr std::array kFruitBones{bones::sg_jz1, bones::sg_jz2, bones::sg_jz3};
constexpr std::array kStepMoves{moves::gd_sgzuo1, moves::gd_sgzuo2};
/// The plain jelly's own drawing: the tints alone leave a white mould beige and grey.
constexpr BoneName kMilk = bones::milk;

/// Its limbs wear milk skins, drawn bluer than the body so that the limbs' start tint turns them to its
/// colour.
struct Limb {
  BoneName bone;
  SkinName milkSkin;
  SkinName skin;
};
constexpr std::array kLimbs{Limb{bones::armL, skins::milk_arm, skins::cast_arm},
                            Limb{bones::armR, skins::milk_arm, skins::cast_arm},
                            Limb{bones::handL, skins::milk_hand, skins::cast_hand},
                            Limb{bones::handR, skins::milk_hand, skins::cast_hand}};
/// Halfway to its colour the limbs change skin, when the change shows least.
constexpr double kLimbsColourAt = 0.5;

// Both sets go on the same bones, so all four limbs have to change at once or the jelly would wear
// a mixture.
void dressLimbs(JellyBase& jelly, bool milk) {
  for (const Limb& limb : kLimbs) jelly.bone(limb.bone).setSkin(milk ? limb.milkSkin : limb.skin);
}

/// The next step begins this much before a step's move would end.
constexpr Seconds kStepOverlap = 0.2;
constexpr double kStepDustHeight = 30, kLandingDustHeight = 15;
constexpr int kStepDustZ = 1000;

}  // namespace

JellyBase::JellyBase(Def def) : FoodCharacter({file, std::move(def.animName)}, Side::right) {}

void JellyBase::onRender() {
  FoodCharacter::onRender();
  hideFruit();
  // From here to the end the look is that of blendColor with a part of 0, and the two have to stay
  // alike, or the first step of a blend would jump.
  for (const Tint& tint : kBodyTints) bone(tint.boneName).setColor(tint.startRgb);
  bone(kMilk).setVisible(true).setOpacity(255);
  dressLimbs(*this, true);
}

void JellyBase::movementHandler(MoveEvent event, const std::string& move) {
  if (event == MoveEvent::complete && move == moves::gd_zs) play(moves::gd_chi_sghx);
}

FoodCharacter::Stride JellyBase::stride(int step, Vec2 offset) const {
  const MoveName move = kStepMoves.at(step - 1);
  // The time is cut short so that the next step's move takes over before this one has ended: a
  // move of 0.7 seconds travels for 0.5. A step move has to last longer than the overlap, or the
  // time would not be positive.
  return {.move = move, .offset = offset, .time = getAnimationTime(move) - kStepOverlap};
}

void JellyBase::walk(int cycles, Side side, double stepLength) {
  setVisible(true);
  turnTo(side);
  const Action dust = [this, side] { walkParticle(side); };
  const Vec2 step = towards(side, stepLength);
  // A cycle is two steps, each with its own puff as it sets off, so 3 cycles at the default length
  // cover 600.
  run(repeat(cycles, sequence(dust, take(stride(1, step)), dust, take(stride(2, step)))));
}

void JellyBase::walkOff(int cycles, Side side) {
  // A whole cycle is passed as the length, so the answer counts cycles and not steps. With 900 to
  // go, 900 / 200 rounds up to 5, which replaces a request for 3 but not one for 6.
  walk(std::max(cycles, stepsToLeave(side, 2 * kStepLength)), side);
}

void JellyBase::walkSound(int cycles) {
  // The strides need no offset here, because a gait is made of times alone.
  run(footsteps(jelly::fx::footstep, gaitOf({stride(1), stride(2)}), cycles));
}

Seconds JellyBase::getWalkOneTime() const { return stride(1).time + stride(2).time; }

void JellyBase::walkParticle(Side side) { addDust(side, kStepDustHeight, kStepDustZ); }

void JellyBase::downParticle() {
  for (const Side side : {Side::left, Side::right}) addDust(side, kLandingDustHeight, z() + 1);
}

// Dust rises behind a jelly that goes to that side.
void JellyBase::addDust(Side side, double height, int z) {
  if (side == Side::left) {
    addParticles(*this, "particle/zuozou.plist", {160, height}, z);
  } else {
    addParticles(*this, "particle/youzou.plist", {70, height}, z);
  }
}

void JellyBase::blendColor(int colorId, double part) {
  // Each blend starts from the plain colour and not from the current one, so calls do not add up.
  // For red at part 0.5, the green of gd_dz goes from 230 towards 134 and stands at 182.
  for (const Tint& tint : kBodyTints)
    bone(tint.boneName).setColor(lerp(tint.startRgb, tint.endRgb.at(colorId - 1), part));
  // The milk fades as the tints grow: a part of 0.25 leaves an opacity of about 191, and at 1 the
  // bone is hidden altogether. Going back below 1 shows it again.
  bone(kMilk).setOpacity(255 * (1 - part)).setVisible(part < 1);
  dressLimbs(*this, part < kLimbsColourAt);
}

void JellyBase::setPuddleColor(int colorId) {
  bone(kPuddleTint.boneName).setColor(kPuddleTint.endRgb.at(colorId - 1));
}

void JellyBase::setFruit(int colorId, const JellyData& data) {
  // Colours and slots count from 1 and the record from 0, so slot 3 of the yellow jelly reads
  // entry 2 of list 1.
  for (int slot = 1; slot <= std::ssize(kFruitBones); ++slot)
    showFruit(slot, data.feedEndId.at(colorId - 1)[slot - 1]);
}

void JellyBase::showFruit(int slot, int fruitId, double opacity) {
  bone(kFruitBones.at(slot - 1)).setSkin(kFruitSkins.at(fruitId - 1)).setVisible(true).setOpacity(opacity);
}

void JellyBase::hideFruit() {
  for (const BoneName fruit : kFruitBones) hideBone(fruit);
}

}  // namespace nibbleton
