/*
 * Plays the slice's part in the butter scene: it walks in, shows its face once cut out, makes room
 * for the canvas, takes the painting on and leaves. The layer calls these steps in that order.
 * While the child paints, `standIns_` holds pictures on the layer that replace hidden parts of the
 * rig; `openDraw` fills it and `changeFinishPart` takes them away.
 */
#include "nibbleton/chains/bread/breadbutter/animal.h"

#include "names/bread.h"
#include "nibbleton/chains/bread/footsteps.h"

namespace nibbleton::bread {

using namespace rig::tsn_guge;
namespace {

struct Kind {
  Voice name;
  Effect cheer;
  Vec2 face;  ///< The centre of the face's skin, while it stands still.
  int checkPoints;
};

// The order is the id's: 1 is the bear, 2 the fox, 3 the rabbit. `kindOf` looks up `id - 1` with
// `at`, so an id outside 1 to 3 throws.
constexpr std::array kKindsById{
    Kind{voice::bear, fx::bearCheer, {464, 227}, 107},
    Kind{voice::fox, fx::foxCheer, {463, 213}, 99},
    Kind{voice::rabbit, fx::rabbitCheer, {462, 238}, 94},
};

constexpr Vec2 kPlace{457.5, 234.4}, kWalkIn{800, 0};
/// How much further than most its hands reach out of its box.
constexpr Vec2 kReach{50, 0};
constexpr Vec2 kThickness{463, 244};
constexpr Vec2 kSparkles{227, 270};
constexpr int kThicknessZ = 10, kAbovePaintZ = 2000;

struct Limb {
  PictureName image;
  Vec2 position;
  Vec2 anchor{0.5, 0.5};
  double swing = 0;
};

constexpr std::array kLimbs{
    Limb{.image = pictures::butter_fh_11, .position = {407, 44}},
    Limb{.image = pictures::butter_fh_12, .position = {519, 44}},
    Limb{.image = pictures::butter_fh_21, .position = {338, 172}, .anchor = {1, 1}, .swing = 5},
    Limb{.image = pictures::butter_fh_22, .position = {588, 172}, .anchor = {0, 1}, .swing = -5},
};

const Kind& kindOf(int id) { return kKindsById.at(id - 1); }

}  // namespace

void Animal::onRender() {
  BreadBase::onRender();
  setBonesVisible({bones::zsaihong, bones::ysaihong}, false);
  setPosition(screen().at(kPlace));
  // `offScreen` is asked about a place 50 nearer to the screen, and its answer is moved 50 back
  // out, so that the hands are hidden too.
  setPosition(offScreen(*this, Side::left, position() - kWalkIn + kReach) - kReach);
}

void Animal::walkIn(Callback arrived) {
  animalPlay(moves::zoulu2);
  run(footsteps(3, getBoneTime(moves::zoulu2) - kFootstepLead));
  line(moveTo(1.7, screen().at(kPlace)), playing(prefixed(moves::hx2)), std::move(arrived));
}

void Animal::showAnimalFace() {
  setBonesVisible({bones::dwl, bones::dwl_wl, bones::dwl_hd, bones::markings}, true);
  setBonesVisible({bones::st, bones::wl}, false);
  playVoice(kindOf(id()).name);
}

// Needs the face bones that `showAnimalFace` makes visible. The still pose follows only when the
// cheer has ended.
void Animal::rejoice() {
  bone(prefixed(bones::dwl)).setSkin(prefixed(skins::dwl2));
  cheer([this] { animalPlay(moves::hx1); });
}

// Each cheer carries its own sequel, so one that is cut short cannot be mistaken for the next.
void Animal::cheer(Callback then) {
  playEffect(kindOf(id()).cheer);
  play(prefixed(moves::kx), std::move(then));
}

// The animal itself moves above the paint, while the thickness and the limbs go on the layer at z
// 10 and 0. Pictures are found by id: for the fox, `24.png` is the thickness and `23.png` the part
// to paint.
DrawbaseLayer::Part Animal::openDraw() {
  setZ(kAbovePaintZ);
  setBonesVisible({bones::dwl, bones::dwl_hd}, false);
  addBehindCanvas(kThicknessZ, fmt::format("bread/butter/draw/{}4.png", id()), kThickness);
  changeFootAndHand();
  return {.image = fmt::format("bread/butter/draw/{}3.png", id()),
          .position = screen().at(kindOf(id()).face),
          .checkPoints = kindOf(id()).checkPoints};
}

void Animal::changeFootAndHand() {
  handAndFoot(false);
  for (const Limb& limb : kLimbs) {
    auto& picture = addBehindCanvas(0, limb.image, limb.position).setAnchor(limb.anchor).setScale(1.5);
    // The legs have no swing and stay still. An arm turns about its anchor corner, 5 degrees to
    // either side; the opposite signs make the two arms mirror each other.
    if (limb.swing != 0) picture.cycle(rotateTo(0.1, limb.swing), rotateTo(0.2, -limb.swing));
  }
}

// Goes on the parent, so the animal must already be on a layer.
Sprite& Animal::addBehindCanvas(int z, const std::string& image, Vec2 position) {
  return *standIns_.emplace_back(parent()->addAt<Sprite>(z, image).setPosition(screen().at(position)));
}

void Animal::handAndFoot(bool shown) {
  setBonesVisible({bones::zshoubi, bones::zshou, bones::yshoubi, bones::yshou, bones::ztui, bones::zjiao,
                   bones::ytui, bones::yjiao},
                  shown);
}

void Animal::changeFinishPart(Callback cheered) {
  playEffect(fx::sparkle);
  cahngeFace();
  setBonesVisible({bones::dwl, bones::dwl_hd, bones::gl}, true);
  addParticles(*this, "particle/pefert.plist", kSparkles);
  for (const Ref<Sprite>& picture : standIns_) picture.remove();
  handAndFoot(true);
  cheer(std::move(cheered));
}

void Animal::walkOut() {
  animalPlay(moves::zoulu1);
  // The same allowance for the hands as in `onRender`, mirrored for the right side.
  const Vec2 exit = offScreen(*this, Side::right, screen().at({1300, y()}) - kReach) + kReach;
  line(moveTo(1.3, exit), removeSelf());
}

}  // namespace nibbleton::bread
