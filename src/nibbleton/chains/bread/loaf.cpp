#include "nibbleton/chains/bread/loaf.h"

#include "nibbleton/chains/bread/footsteps.h"

namespace nibbleton::bread {
namespace {

constexpr std::array kFaceAndLimbs{"mb_zyan",  "mb_zsaihong", "mb_zui",  "mb_zshoubi",  "mb_zshou",
                                   "mb_ztui",  "mb_zjiao",    "mb_yyan", "mb_ysaihong", "mb_yshoubi",
                                   "mb_yshou", "mb_ytui",     "mb_yjiao"};

}  // namespace

void Loaf::onRender() {
  ArmatureBase::onRender();
  hideBone("mb_yz");
}

void Loaf::standUp(Callback setOff) {
  playEffect(fx::standUp);
  play("mb_shengchushou", [this, setOff] {
    walkOut();
    setOff();
  });
}

void Loaf::walkOut() {
  playEffect(fx::laugh[2]);
  run(footsteps(3, play("mb_zoulu")));
  run(moveBy(2, {750, 0}));
}

void Loaf::walkIn(Vec2 place, Callback tucked) {
  run(footsteps(3, play("mb_zoulu") - kFootstepLead));
  line(moveTo(1.5, place), [this, tucked] { tuckIn(tucked); });
}

void Loaf::tuckIn(Callback tucked) {
  play("mb_shouqi", std::move(tucked));
  line(delay(0.4), effect(fx::crouch), [this] {
    for (const char* name : kFaceAndLimbs) hideBone(name);
  });
}

}  // namespace nibbleton::bread
