/*
 * Draws the iron as separate sprites and swings them between an open and a closed pose. onRender
 * puts the pieces on the parent at different depths: the back ones at z 5, the front jaw at 55 and
 * the top at 65, so a sibling between those values shows inside the jaws. setClosed works on the
 * references that onRender stores, so it must not run before it.
 */
#include "nibbleton/chains/noodle/noodlehot/curling_iron.h"

#include "names/noodle.h"
#include "sounds/noodle.h"

namespace nibbleton::noodle {
namespace {

struct Jaws {
  double backAngle;
  double frontAngle;
  Vec2 front;
  Vec2 top;
};

// Closing lowers the front jaw by 15.7 pixels and the top by 8.7. The back piece only turns, so it
// has no position here.
constexpr Jaws kOpen{.backAngle = 0, .frontAngle = 0, .front = {168.3, 331.1}, .top = {240.6, 371.3}};
constexpr Jaws kClosed{.backAngle = 6, .frontAngle = -5, .front = {169.6, 315.4}, .top = {240.2, 362.6}};

constexpr Vec2 kShade{384.2, 84.0}, kRack{384.8, 214.6}, kBack{165.7, 335.9}, kHinge{169.9, 330.8};
constexpr Vec2 kSteam{466.8, 372.2};
constexpr int kBackZ = 5, kFrontZ = 55, kTopZ = 65, kSteamZ = 10000;

}  // namespace

void CurlingIron::onRender() {
  Group::onRender();
  const auto put = [this](PictureName name, Vec2 at, int z) -> Sprite& {
    return parent()->addAt<Sprite>(z, name).setPosition(screen().at(at));
  };
  constexpr Vec2 kLeftEnd{0, 0.5};
  put(pictures::hot_shade, kShade, 0);
  put(pictures::hot_1, kRack, kBackZ);
  back_ = put(pictures::hot_open_1, kBack, kBackZ).setAnchor(kLeftEnd);
  put(pictures::hot_open_2, kHinge, kBackZ).setAnchor(kLeftEnd);
  front_ = put(pictures::hot_open_3, kOpen.front, kFrontZ).setAnchor(kLeftEnd);
  top_ = put(pictures::hot_open_4, kOpen.top, kTopZ).setAnchor(kLeftEnd);
}

void CurlingIron::setClosed(bool closed) {
  constexpr Seconds kTime = 0.1;
  const Jaws& jaws = closed ? kClosed : kOpen;
  playEffect(closed ? fx::ironShuts : fx::ironOpens);
  back_->run(rotateTo(kTime, jaws.backAngle));
  front_->run(together(rotateTo(kTime, jaws.frontAngle), moveTo(kTime, screen().at(jaws.front))));
  top_->run(moveTo(kTime, screen().at(jaws.top)));
}

void CurlingIron::startSteam() {
  playEffect(fx::steam);
  // stopSteam uses this reference, so it may only follow a start.
  steam_ = addParticles(*parent(), "particle/kaosmoke.plist", screen().at(kSteam), kSteamZ);
}

}  // namespace nibbleton::noodle
