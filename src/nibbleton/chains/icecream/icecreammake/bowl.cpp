/*
 * Shows a bowl as two halves with scoops between them, and lets physics tumble the scoops. The
 * bowl has to reach its place before standFirm, since the solid body is made at the position of
 * that moment; scoops may drop after that. freeze ends the simulation and must come before the
 * bowl slides away.
 */
#include "nibbleton/chains/icecream/icecreammake/bowl.h"

#include "names/icecream.h"
#include "nibbleton/chains/icecream/icecreammake/machine.h"
#include "sounds/icecream.h"

namespace nibbleton::icecream {
namespace {

constexpr Vec2 kStart{321, -223};
// Scoops fall at Machine::kInsideZ, 15, which lies between 11 and 21.
constexpr int kBackZ = 11, kFrontZ = 21, kRaisedBy = 10;
constexpr double kScoopRadius = 28.8;

}  // namespace

void Bowl::onRender() {
  Prop::onRender();
  setPosition(screen().at(kStart)).setZ(kBackZ);
  front_ = parent()->addAt<Sprite>(kFrontZ, pictures::make_bowl_bowl_1).setPosition(position());
  physics_.createWorldAndEdge({.gravity = {0, -32}});
  physics_.update([this] { physics_.tick({.velocityIterations = 12, .positionIterations = 8}); });
}

void Bowl::slide(const Action& motion) {
  run(motion);
  front_->run(motion);
}

void Bowl::standFirm() {
  physics_.createBody({.bodyType = EBodyType::staticBody, .point = position()}, "physical/bowl.plist",
                      "bowl_2");
}

void Bowl::dropScoop(int fruitId, Vec2 from) {
  // The sparkle is added with the first scoop and not again.
  if (icecreamBall_.empty()) {
    addParticles(*front_, "particle/snow.plist", front_->middle());
    addParticles(*front_, "particle/liangliang.plist", front_->middle());
  }
  auto& scoop =
      parent()->addAt<Sprite>(Machine::kInsideZ, fmt::format("icecream/make/icecream/{}.png", fruitId));
  icecreamBall_.emplace_back(scoop.setPosition(from));
  physics_.createBody({.point = from,
                       .userData = &scoop,
                       .allowSleep = false,
                       .density = 2,
                       .friction = 0.1,
                       .shape = {circleShape(kScoopRadius)}});
  playEffect(fx::scoopOut);
}

void Bowl::freeze() {
  // The world goes first: its bodies use the layer's coordinates, while the scoops are about to
  // take the bowl's.
  physics_.destroyWorld();
  for (const Ref<Sprite>& scoop : icecreamBall_) Tools::changeParentInPlace(*scoop, *this);
}

void Bowl::raise() {
  // Both halves rise by 10, to 21 and 31, so the scoops, now children of the back half, stay
  // behind the front.
  setZ(kBackZ + kRaisedBy);
  front_->setZ(kFrontZ + kRaisedBy);
}

}  // namespace nibbleton::icecream
