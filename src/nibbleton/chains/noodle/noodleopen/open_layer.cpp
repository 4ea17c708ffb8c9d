/*
 * Drops a bag of noodles onto the table, then hands it to the child in two stages: first the strip
 * is torn off, then the noodles can be swiped out. bagEnter starts the physics when the fall ends
 * and puts the strip on after the thump, and the strip's callback makes the noodles touchable.
 * inBag_ holds the noodles still inside, and the bodies, the touch binding and the idle prompt all
 * work from it. The jumpers report back through takeOut, countLanded and countGone, and the last
 * one gone changes the scene.
 */
#include "nibbleton/chains/noodle/noodleopen/open_layer.h"

#include "names/noodle.h"
#include "nibbleton/chains/noodle/noodleopen/jumper.h"
#include "nibbleton/chains/noodle/noodleopen/tear_strip.h"

namespace nibbleton::noodle {
namespace {

struct Packed {
  Vec2 inBag;
  double tilt;
};

// Positions are in the bag's own coordinates, since the noodles are its children and fall with it.
constexpr std::array kPacked{Packed{{295.6, 224.6}, -20}, Packed{{154.4, 235.0}, 70},
                             Packed{{218.8, 188.1}, 0}, Packed{{290.4, 127.7}, -40},
                             Packed{{165.4, 118.0}, 10}};

// One more than there are noodles, so that they never land quite the same.
constexpr std::array kLandings{
    Landing{{141.1, 92.4}, 15, Side::left},   Landing{{95.7, 178.8}, 14, Side::left},
    Landing{{163.9, 284.1}, 13, Side::left},  Landing{{806.8, 103.3}, 15, Side::right},
    Landing{{779.0, 219.3}, 14, Side::right}, Landing{{842.0, 295.5}, 13, Side::right}};

constexpr Vec2 kBag{480, 202.7}, kShade{480, 71.1}, kMouthInBag{212.4, 399.6}, kFinger{320, 365};
constexpr double kDropHeight = 720, kNoodleScale = 1.3, kNoodleRadius = 67.2;
// A noodle that leaves at z 5 is drawn over the bag's back and under its front.
constexpr int kShadeZ = 1, kBagBackZ = 2, kLeavingZ = 5, kBagZ = 10, kStripZ = 200, kFingerZ = 300;

}  // namespace

void OpenLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::bg);
  loadBag();
  loadNoodle();
  bagEnter();
}

void OpenLayer::loadBag() {
  // Starts 720 pixels too high, which is exactly what the fall in bagEnter takes away again.
  const Vec2 start = screen().at(kBag) + Vec2{0, kDropHeight};
  shade_ = addAt<Sprite>(kShadeZ, pictures::open_shade).setPosition(screen().at(kShade)).setOpacity(0);
  bagBack_ = addAt<Sprite>(kBagBackZ, pictures::open_3).setPosition(start);
  bag_ = addAt<Sprite>(kBagZ, pictures::open_2).setPosition(start);
  bagMouth_ = bag_->add<Sprite>(pictures::open_1).setPosition(kMouthInBag);
}

void OpenLayer::loadNoodle() {
  // A copy, because the shuffle works in place and the table is constant. Five noodles take the
  // first five of six landings, so one stays unused and no two noodles share a spot.
  auto landings = kLandings;
  random().shuffle(landings);
  for (const auto& [no, packed] : numbered(kPacked)) {
    // The z of -1 draws the noodle behind the bag's front although it is the bag's child. Numbers
    // start at 1, hence the index no - 1.
    auto& noodle = bag_->addAt<Jumper>(-1, *this, landings[no - 1]);
    noodle.setPosition(packed.inBag).setRotation(packed.tilt).setScale(kNoodleScale);
    Tools::setNodeName(noodle, "noodle{}", no);
    inBag_.emplace_back(noodle);
  }
}

void OpenLayer::moveBag(const Action& action) {
  // The two halves are siblings, so every movement has to run on both or they would come apart.
  bag_->run(action);
  bagBack_->run(action);
}

void OpenLayer::bagEnter() {
  const Action fall = moveBy(0.2, {0, -kDropHeight}), landing = thump(0.05);
  moveBag(sequence(fall, landing));
  shade_->line(
      delay(fall.duration()),
      together(fadeIn(0.2),
               squash({{{1.05, 0.95}, 0.08}, {{1, 1}, 0.08}, {{0.95, 1.05}, 0.07}, {{1, 1}, 0.07}})));
  // The world waits for the end of the fall, because each body takes its noodle's position at that
  // moment. The strip waits for the thump as well, so tearing can't begin while the bag still
  // shakes.
  line(
      delay(fall.duration()), effect(fx::land), say(voice::fiveInTheBag), [this] { createWorld(); },
      delay(landing.duration()), [this] { loadBagMouth(); });
}

void OpenLayer::createWorld() {
  physics_.createWorldAndEdge();
  physics_.createBody({.bodyType = EBodyType::staticBody, .point = screen().at(kBag)}, "physical/bag.plist",
                      "2");
  for (const Ref<Jumper>& noodle : inBag_) {
    // The angle is negated because noodle and body turn in opposite senses: a tilt of -20 gives a
    // body angle of 20.
    physics_.createBody({.point = noodle->worldPosition(),
                         .angle = -noodle->rotation(),
                         .userData = noodle.get(),
                         .space = BodySpace::screen,
                         .allowSleep = false,
                         .density = 2,
                         .friction = 0.1,
                         .restitution = 0.2,
                         .shape = {circleShape(kNoodleRadius)}});
  }
  physics_.update([this] { physics_.tick({.velocityIterations = 12}); });
}

void OpenLayer::loadBagMouth() {
  // The strip draws this same picture itself, so the old one has to go or it would still show
  // where the strip is torn. The noodles take touches only after the strip is gone, so none can
  // leave a closed bag.
  bagMouth_.remove();
  strip_ = addAt<TearStrip>(kStripZ, guide_, [this] {
    for (const Ref<Jumper>& noodle : inBag_) noodle->bindTouch(kOpaquePixels);
    guide_.standby();
  });
  guide_.standby();
}

void OpenLayer::standbyAction() {
  // The finger starts at the tear: with 120 pixels torn it begins 120 further right and still
  // sweeps 200. Without a strip a random noodle waves instead. The list can be empty while the
  // last noodles are on their way out, and there is nothing to pick then.
  if (strip_) {
    guide_.showIfNone({.from = screen().at(kFinger) + Vec2{strip_->torn(), 0},
                       .by = {200, 0},
                       .hold = 0.5,
                       .pause = 0.5,
                       .z = kFingerZ});
  } else if (!inBag_.empty()) {
    random().pick(inBag_)->callOut();
  }
}

void OpenLayer::takeOut(Jumper& noodle) {
  // The body goes first, so the physics no longer moves a noodle that is about to fly on its own.
  physics_.bodyOf(noodle).destroyBody();
  std::erase(inBag_, Ref(noodle));
  Tools::changeParentInPlace(noodle, *this, kLeavingZ);
  playEffect(fx::jumpOut);
  playEffect(cheers_.next(random()));
  shade_->line(scaleTo(0.07, {1.05, 0.95}), scaleTo(0.07, {0.95, 1.05}), scaleTo(0.07, 1));
  moveBag(sequence(scaleTo(0.1, {1.1, 0.9}), scaleTo(0.1, {0.9, 1.1}), scaleTo(0.08, 1)));
}

void OpenLayer::countLanded() {
  // Recorded at the fifth landing, before the noodles have all walked off.
  if (++jumpNum_ == std::ssize(kPacked)) recordFirstTime(flag::noodleFirstOpenEnd);
}

void OpenLayer::countGone() {
  // The fifth exit changes the scene, and the earlier ones only start the guide's next wait.
  gone_.count(
      std::ssize(kPacked), [this] { Tools::whiteEnterScene(after<"noodleopen">, *this); },
      [this] { guide_.standby(); });
}

}  // namespace nibbleton::noodle
