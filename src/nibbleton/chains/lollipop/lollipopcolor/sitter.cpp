/*
 * Brings one lollipop to its stand, has its head painted on a canvas, takes sprinkles on four
 * areas of it and walks it off. The state goes from unpainted to painted when the canvas finishes,
 * and to sprinkled in rejoice(); both report to the layer, which decides when the whole group goes
 * on. During the spraying the layer calls flinchAt() again and again, and the animations it starts
 * lead through keepEyesShut() back to breathe().
 */
#include "nibbleton/chains/lollipop/lollipopcolor/sitter.h"

#include "names/lollipop.h"
#include "nibbleton/chains/lollipop/lollipopcolor/spray_layer.h"
#include "sounds/lollipop.h"

namespace nibbleton::lollipop {

using namespace rig::bbt_dh;
namespace {

struct Stand {
  Vec2 position;
  Vec2 hearts;
};

constexpr std::array kStands{Stand{.position = {163.1, 241.8}, .hearts = {169, 87}},
                             Stand{.position = {403.1, 241.8}, .hearts = {410, 87}},
                             Stand{.position = {643.1, 241.8}, .hearts = {660, 87}}};
constexpr int kHopsIn = 3;
constexpr double kHopIn = 400;
constexpr int kCheckPoints = 45;
constexpr Vec2 kHeadOffset{0, 72};  // Of the head at rest, as the rig has it.

/// A rectangle of the lollipop that turns about its lower-left corner.
struct Area {
  Vec2 corner;
  Size size;
  double rotation;
};

constexpr Area kFace{{30, 305.4}, {110, 110}, 90}, kFlowerFace{{30, 285.4}, {110, 110}, 90};
// onRender() writes one entry of slots_ for each area here, so the list must not outgrow
// kSprinkleSlots.
constexpr std::array kSprinkleAreas{Area{{146.2, 230.1}, {60, 25}, -40}, Area{{35.1, 257.0}, {40, 20}, 40},
                                    Area{{112.7, 185.1}, {70, 40}, -50}, Area{{54.5, 182.9}, {80, 20}, 90}};

Node& addArea(Node& lollipop, const Area& area) {
  return lollipop.add<Node>().setPosition(area.corner).setSize(area.size).setRotation(area.rotation);
}

}  // namespace

void Sitter::onRender() {
  LollipopBase::onRender();
  hideTrimmings();
  face_ = addArea(*this, floorId() == 3 ? kFlowerFace : kFace);
  // The numbering starts at 1, hence the slot - 1.
  for (const auto& [slot, area] : numbered(kSprinkleAreas)) slots_[slot - 1] = addArea(*this, area);
}

void Sitter::walkIn() {
  // Starts 3 * 400 = 1200 to the right of its stand, which is what the three hops to the left
  // cover.
  setPosition(screen().at(kStands[no_ - 1].position) + Vec2{kHopsIn * kHopIn, 0});
  walk(kHopsIn, Side::left, kHopIn, [this] {
    if (no_ == 1) playEffect(fx::hop);
    breathe();
    loadCanvas();
  });
}

void Sitter::breathe() {
  closeEyes_ = false;
  play(random().chance() ? moves::bbtcz_bdhx1 : moves::bbtcz_bdhx2);
}

void Sitter::loadCanvas() {
  bone(bones::bbt_tou).setVisible(false);
  // Transparent rather than hidden, because changeFinishPart() fades this bone in.
  bone(bones::bbt_tou_hw).setOpacity(0);
  // Reads position() once, so it has to wait for the end of the walk. The first stand's y of 241.8
  // puts its canvas 72 higher, at 313.8.
  canvas_ = layer_.loadPart({.image = fmt::format("lollipop/lollipopcolor/draw/{}.png", floorId()),
                             .position = position() + kHeadOffset,
                             .checkPoints = kCheckPoints,
                             .onFinish = [this] {
                               state_ = State::painted;
                               layer_.onPainted();
                             }});
}

void Sitter::flinchAt(Vec2 spray) {
  // The layer asks every 0.1 s; without the flag each call would start the flinch afresh.
  if (closeEyes_ || !face_->isTouchInside(spray)) return;
  closeEyes_ = true;
  play(moves::bbtcz_by, [this] { keepEyesShut(); });
}

void Sitter::keepEyesShut() {
  play(moves::bbtcz_byhx, [this] {
    // Repeats for as long as the pen's box overlaps the face of an unpainted head. Otherwise
    // breathe() clears closeEyes_, and the next spray can make it flinch again.
    if (!isPainted() && face_->worldBox().intersects(layer_.pen().worldBox())) return keepEyesShut();
    breathe();
  });
}

void Sitter::changeFinishPart() {
  changeHeadColor();
  bone(bones::bbt_tou).setVisible(true);
  run(tween(1.0, [this](Node&, double progress) { bone(bones::bbt_tou_hw).setOpacity(255 * progress); }));
}

void Sitter::laugh(Seconds wait) {
  plan(wait, [this] { play(moves::bbtcz_xiao, [this] { breathe(); }); });
}

std::vector<Ref<Node>> Sitter::bareSlots() const {
  std::vector<Ref<Node>> bare(slots_.begin(), slots_.end());
  // A slot's reference turns null when sprinkle() removes its node, so what stays is bare.
  std::erase(bare, nullptr);
  return bare;
}

int Sitter::sprinkle(const Rect& mouth, int shape) {
  if (isSprinkled() || !worldBox().intersects(mouth)) return 0;
  int filled = 0;
  for (const auto& [slot, area] : numbered(slots_)) {
    if (!area || !area->worldBox().intersects(mouth)) continue;
    area.remove();
    setSprinkles(slot, shape);
    // Both indexes start at 0: lollipop 4 with slot 2 filled goes to [3][1].
    layer_.data().colorHeed[id() - 1][slot - 1] = shape;
    ++filled;
  }
  if (bareSlots().empty()) {
    playEffect(anyOf(fx::delighted));
    rejoice("particle/heartb.plist");
  }
  return filled;
}

void Sitter::settleForThree() {
  // Of four slots, one bare means three filled. With two or more bare it goes on waiting for
  // sprinkles.
  if (isSprinkled() || bareSlots().size() != 1) return;
  laugh_.start(anyOf(fx::delighted));
  rejoice("particle/heart.plist");
}

void Sitter::rejoice(const char* hearts) {
  // Set before onSprinkled(), which tests isSprinkled() on the whole group.
  state_ = State::sprinkled;
  addParticles(layer_, hearts, screen().at(kStands[no_ - 1].hearts), 10000);
  play(moves::bbtcz_kx, [this] { walkOut(); });
  layer_.onSprinkled();
}

void Sitter::walkOut() {
  plan(0.3, [this] { laugh_.stop(); });
  setZ(15);
  walkOff(3, Side::left, 300);
  walkSound(no_);
  layer_.onWalkingOff();
}

}  // namespace nibbleton::lollipop
