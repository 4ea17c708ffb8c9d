/*
 * Shows an ice cream that is stripped when it renders and dressed afterwards from a record or
 * piece by piece. Dressing has to come after rendering, which would hide it again. The end of
 * bjl_dzh also strips the scoops, umbrella and hat, so they have to be put on anew after that
 * move.
 */
#include "nibbleton/characters/icecream_base.h"

#include <fmt/core.h>

#include "names/icecream.h"
#include "sounds/icecream.h"

namespace nibbleton {

using namespace icecream::rig::bjl_guge;
namespace {

constexpr BoneName kUmbrella = bones::bjl_san1;
constexpr BoneName kHat = bones::bjl_zs1;
constexpr BoneName kGlasses = bones::bjl_yanjing1;

}  // namespace

IcecreamBase::IcecreamBase(Def def)
    : FoodCharacter({icecream::rig::bjl_guge::file, std::move(def.animName)}, Side::right), id_(def.id) {}

void IcecreamBase::onRender() {
  FoodCharacter::onRender();
  selectState();
  hideBone(kGlasses);
  hideBone(bones::bjl_yz);
  // Head skins are numbered one below the id: id 1 keeps the head that the rig comes with, id 2
  // wears bjl_tou1 and id 4 bjl_tou3.
  if (id_ > 1) bone(bones::bjl_tou).setSkin(fmt::format("bjl_tou{}", id_ - 1));
}

void IcecreamBase::movementHandler(MoveEvent event, const std::string& move) {
  if (event != MoveEvent::complete) return;
  if (move == moves::bjl_tw1) {
    play(moves::bjl_tw2);
  } else if (move == moves::bjl_dzh) {
    play(moves::bjl_hx1);
    // Glasses stay on here, since selectState leaves them alone; only onRender hides them.
    selectState();
  }
}

void IcecreamBase::perfectBody(const IcecreamData& data) {
  const IcecreamDressing& dressing = data.dressingOf(id_);
  wear(dressing.decorate);
  for (const int place : {0, 1}) showScoop(place, dressing.icecreamBall[place]);
}

void IcecreamBase::showScoop(int place, int scoopId) {
  bone(IcecreamDressing::kScoopBones.at(place)).setPicture(scoopPicture(scoopId)).setVisible(true);
}

void IcecreamBase::wear(const IcecreamAccessories& accessories) {
  const auto putOn = [this](BoneName boneName, const std::string& skin) {
    // An empty name leaves the bone as it is and does not hide it, so a second set without a hat
    // keeps the hat of the first. Call selectState before changing sets.
    if (!skin.empty()) bone(boneName).setSkin(skin).setVisible(true);
  };
  putOn(kUmbrella, accessories.umbrella);
  putOn(kHat, accessories.hat);
  putOn(kGlasses, accessories.glasses);
}

void IcecreamBase::selectState() {
  hideBone(kUmbrella);
  hideBone(kHat);
  for (const char* scoop : IcecreamDressing::kScoopBones) hideBone(scoop);
}

void IcecreamBase::playWalkSoundEffect() { walkSoundEffect_.start(icecream::fx::walk); }

}  // namespace nibbleton
