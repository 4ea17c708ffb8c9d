/*
 * Runs the loaf's two walks, one out of the bag and away, the other to a given place where it
 * tucks itself up. Steps and movement run side by side, and the length that play returns for the
 * walking move sets the gap between footsteps.
 */
#include "nibbleton/chains/bread/loaf.h"

#include "names/bread.h"
#include "nibbleton/chains/bread/footsteps.h"

namespace nibbleton::bread {

using namespace rig::miaobao_guge;
namespace {

constexpr std::array kFaceAndLimbs{bones::mb_zyan,     bones::mb_zsaihong, bones::mb_zui,   bones::mb_zshoubi,
                                   bones::mb_zshou,    bones::mb_ztui,     bones::mb_zjiao, bones::mb_yyan,
                                   bones::mb_ysaihong, bones::mb_yshoubi,  bones::mb_yshou, bones::mb_ytui,
                                   bones::mb_yjiao};

}  // namespace

void Loaf::onRender() {
  ArmatureBase::onRender();
  hideBone(bones::mb_yz);
}

void Loaf::standUp(Callback setOff) {
  playEffect(fx::standUp);
  play(moves::mb_shengchushou, [this, setOff = std::move(setOff)] {
    walkOut();
    setOff();
  });
}

void Loaf::walkOut() {
  playEffect(fx::laugh[2]);
  run(footsteps(3, play(moves::mb_zoulu)));
  run(moveBy(2, {750, 0}));
}

void Loaf::walkIn(Vec2 place, Callback tucked) {
  run(footsteps(3, play(moves::mb_zoulu) - kFootstepLead));
  line(moveTo(1.5, place), [this, tucked = std::move(tucked)] { tuckIn(tucked); });
}

void Loaf::tuckIn(Callback tucked) {
  play(moves::mb_shouqi, std::move(tucked));
  // The face and limbs are hidden 0.4 seconds into the move by a line of their own, while `tucked`
  // is handed to the move itself.
  line(delay(0.4), effect(fx::crouch), [this] {
    for (BoneName name : kFaceAndLimbs) hideBone(name);
  });
}

}  // namespace nibbleton::bread
