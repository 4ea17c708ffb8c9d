#include "nibbleton/characters/jelly_base.h"

#include <fmt/core.h>

#include <array>

#include "sounds/jelly.h"

namespace nibbleton {
namespace {

struct Tint {
  const char* boneName;
  Color startRgb;
  std::array<Color, 4> endRgb;
};

constexpr std::array kBodyTints{
    Tint{"gd_dz", {255, 230, 201}, {{{252, 134, 160}, {255, 214, 79}, {159, 238, 74}, {78, 218, 252}}}},
    Tint{"gd_ding", {253, 220, 209}, {{{253, 117, 147}, {255, 206, 63}, {159, 240, 78}, {78, 218, 252}}}},
    Tint{"gd_yst", {255, 249, 226}, {{{255, 149, 172}, {255, 224, 79}, {173, 247, 93}, {88, 232, 255}}}},
    Tint{"gd_zst", {255, 249, 226}, {{{255, 149, 172}, {255, 224, 79}, {173, 247, 93}, {88, 232, 255}}}},
    Tint{"gd_st", {255, 253, 233}, {{{255, 161, 181}, {255, 234, 84}, {185, 252, 113}, {102, 242, 255}}}}};
constexpr Tint kPuddleTint{
    "gd_dzbj", kWhite, {{{255, 161, 181}, {255, 234, 84}, {185, 252, 113}, {102, 242, 255}}}};

constexpr std::array kFruitSkins{"sg_mht", "sg_xj", "sg_jz1", "sg_xg", "sg_lm", "sg_cm"};
constexpr int kFruitSlots = 3;
/// The plain jelly's own drawing: the tints alone leave a white mould beige and grey.
constexpr const char* kMilk = "milk";

/// Its limbs wear milk skins, drawn bluer than the body so that the limbs' start tint turns them to its
/// colour.
struct Limb {
  const char* bone;
  const char* milkSkin;
  const char* skin;
};
constexpr std::array kLimbs{Limb{"armL", "milk_arm", "cast_arm"}, Limb{"armR", "milk_arm", "cast_arm"},
                            Limb{"handL", "milk_hand", "cast_hand"}, Limb{"handR", "milk_hand", "cast_hand"}};
/// Halfway to its colour the limbs change skin, when the change shows least.
constexpr double kLimbsColourAt = 0.5;

void dressLimbs(JellyBase& jelly, bool milk) {
  for (const Limb& limb : kLimbs) jelly.bone(limb.bone).setSkin(milk ? limb.milkSkin : limb.skin);
}

/// The next step begins this much before a step's move would end.
constexpr Seconds kStepOverlap = 0.2;
constexpr double kStepDustHeight = 30, kLandingDustHeight = 15;
constexpr int kStepDustZ = 1000;

std::string fruitBone(int slot) { return fmt::format("sg_jz{}", slot); }

}  // namespace

JellyBase::JellyBase(Def def) : FoodCharacter({"bone/jelly/gd_sg1", std::move(def.animName)}, Side::right) {}

void JellyBase::onRender() {
  FoodCharacter::onRender();
  hideFruit();
  for (const Tint& tint : kBodyTints) bone(tint.boneName).setColor(tint.startRgb);
  bone(kMilk).setVisible(true).setOpacity(255);
  dressLimbs(*this, true);
}

void JellyBase::movementHandler(MoveEvent event, const std::string& move) {
  if (event == MoveEvent::complete && move == "gd_zs") play("gd_chi_sghx");
}

FoodCharacter::Stride JellyBase::stride(int step, Vec2 offset) const {
  const std::string move = fmt::format("gd_sgzuo{}", step);
  return {.move = move, .offset = offset, .time = getAnimationTime(move) - kStepOverlap};
}

void JellyBase::walk(int cycles, Side side, double stepLength) {
  setVisible(true);
  turnTo(side);
  const Action dust = [this, side] { walkParticle(side); };
  const Vec2 step = towards(side, stepLength);
  run(repeat(cycles, sequence(dust, take(stride(1, step)), dust, take(stride(2, step)))));
}

void JellyBase::walkOff(int cycles, Side side) {
  walk(std::max(cycles, stepsToLeave(side, 2 * kStepLength)), side);
}

void JellyBase::walkSound(int cycles) {
  run(repeat(cycles,
             sequence(footfall(stride(1), jelly::fx::footstep), footfall(stride(2), jelly::fx::footstep))));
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
  for (const Tint& tint : kBodyTints)
    bone(tint.boneName).setColor(lerp(tint.startRgb, tint.endRgb.at(colorId - 1), part));
  bone(kMilk).setOpacity(255 * (1 - part)).setVisible(part < 1);
  dressLimbs(*this, part < kLimbsColourAt);
}

void JellyBase::setPuddleColor(int colorId) {
  bone(kPuddleTint.boneName).setColor(kPuddleTint.endRgb.at(colorId - 1));
}

void JellyBase::setFruit(int colorId, const JellyData& data) {
  for (int slot = 1; slot <= kFruitSlots; ++slot) showFruit(slot, data.feedEndId.at(colorId - 1)[slot - 1]);
}

void JellyBase::showFruit(int slot, int fruitId, double opacity) {
  bone(fruitBone(slot)).setSkin(kFruitSkins.at(fruitId - 1)).setVisible(true).setOpacity(opacity);
}

void JellyBase::hideFruit() {
  for (int slot = 1; slot <= kFruitSlots; ++slot) hideBone(fruitBone(slot));
}

}  // namespace nibbleton
