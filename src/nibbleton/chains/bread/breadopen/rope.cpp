/*
 * Draws a wound rope anew on each tick and lets an unseen handle undo it stitch by stitch. num_ is
 * the stitch in hand: those below it are drawn taut, while its own rope runs loose from
 * looseStart_ to the handle. A long enough pull leads through disappear to loosenNext, which
 * lowers num_ and offers the next pull; a short one ends in letGo. The animations move only
 * looseStart_ and the handle, and onTick turns these into the picture.
 */
#include "nibbleton/chains/bread/breadopen/rope.h"

#include "sounds/bread.h"

namespace nibbleton::bread {
namespace {

/// Where the rope goes down over the bag. From each bottom it climbs behind the bag to the next top.
struct Stitch {
  Vec2 top;
  Vec2 bottom;
};

constexpr std::array kStitches{Stitch{{680, 302}, {680, 206}}, Stitch{{695, 298}, {695, 210}},
                               Stitch{{710, 302}, {710, 208}}, Stitch{{725, 306}, {725, 105}}};
/// The loose end hangs this much further for each stitch undone.
constexpr Vec2 kSlack{-15, -30};
constexpr Vec2 kAboveBag{695, 408};
constexpr double kPull = 50;

constexpr Size kHandleSize{100, 110};
constexpr HitArea kHandleArea{.rectFactor = {2, 3.3}, .rectOffset = {0, 150}};
constexpr Vec2 kGuideStart{764.8, 111.8};

constexpr Color kColor{106, 182, 26}, kRim = Color::hex(0x3f7d12);
constexpr double kWidth = 10, kRimWidth = 2, kKnotRadius = 12;
constexpr int kSegments = 30;

void drawLength(DrawNode& side, Vec2 start, Vec2 control, Vec2 end) {
  // The rim goes down first at a width of 14 and the rope over it at 10, which leaves 2 showing on
  // either side.
  side.drawQuadBezier(start, control, end, kSegments, kWidth + 2 * kRimWidth, kRim)
      .drawQuadBezier(start, control, end, kSegments, kWidth, kColor);
}

// A control point halfway along makes the curve a straight line.
void drawTaut(DrawNode& side, Vec2 start, Vec2 end) { drawLength(side, start, lerp(start, end, 0.5), end); }

double steepness(Vec2 way) { return std::abs(way.y / way.x); }

}  // namespace

void Rope::onRender() {
  Group::onRender();
  back_ = parent()->addAt<DrawNode>(kBackZ);
  looseSide_ = front_ = add<DrawNode>();
  looseStart_ = top(num_);
  control_ = add<Node>().setSize(kHandleSize).setAnchor({0.5, 0.5}).setPosition(restPoint());
  Tools::setNodeName(*control_, "control");
  offerPull();
  setTicking(true);
  // Draws the first picture now, without waiting for a tick.
  onTick();
}

Vec2 Rope::top(int stitch) const { return screen().at(kStitches.at(stitch - 1).top); }

Vec2 Rope::bottom(int stitch) const { return screen().at(kStitches.at(stitch - 1).bottom); }

Vec2 Rope::restPoint() const {
  // With four stitches left the handle rests at the last bottom, {725, 105}; with three left, at
  // {710, 75}.
  return screen().at(kStitches.back().bottom) + kSlack * double(std::ssize(kStitches) - num_);
}

// The loose end sags to the left, and straightens when it is pulled in line with its sag.
Vec2 Rope::bend() const {
  const double length = distance(looseStart_, bottom(num_));
  // For stitch 4 the length is 201, so the sag lies 60.3 to the left and 180.6 down, a steepness
  // of about 3. The rope is drawn straight while the handle, seen from the sag, has a steepness
  // between 2 and 4.
  const Vec2 end = control_->position(), sag = looseStart_ - Vec2{0.3 * length, 0.6 * (length + 100)};
  const bool taut = std::abs(steepness(looseStart_ - sag) - steepness(end - sag)) < 1;
  return taut ? lerp(looseStart_, end, 0.5) : sag;
}

void Rope::onTick() {
  front_->clear();
  back_->clear();
  for (int stitch = 1; stitch < num_; ++stitch) {
    // The last length behind the bag ends at looseStart_ and not at a fixed top, so it shortens as
    // disappear slides that point down.
    drawTaut(*back_, bottom(stitch), stitch + 1 == num_ ? looseStart_ : top(stitch + 1));
    drawTaut(*front_, top(stitch), bottom(stitch));
  }
  const Vec2 end = control_->position();
  drawLength(*looseSide_, looseStart_, bend(), end);
  looseSide_->drawDot(end, kKnotRadius + kRimWidth, kRim).drawDot(end, kKnotRadius, kColor);
}

void Rope::offerPull() {
  control_->bindTouch({.began = [this](const Touch&) { return take(); },
                       .moved = [this](const Touch& touch) { return pull(touch); },
                       .ended = [this](const Touch&) { letGo(); }},
                      kHandleArea);
  guide_.standby();
}

Claim Rope::take() {
  guide_.stopStandby();
  playEffect(fx::untie);
  return Claim::swallow;
}

Follow Rope::pull(const Touch& touch) {
  control_->setPosition(touch.position);
  // Only upward travel counts: at 50 the drag goes on, beyond it the stitch is undone. The touch
  // is unbound first, so no new pull can begin until offerPull binds it again.
  if (touch.travel().y <= kPull) return Follow::keep;
  control_->unbindTouch();
  control_->line(moveTo(0.3, screen().at(kAboveBag)), [this] { disappear(); });
  return Follow::stop;
}

void Rope::letGo() {
  control_->setPosition(restPoint());
  guide_.standby();
}

// One line does it all, so the stitch has always gone before the next one is loosened.
void Rope::disappear() {
  // The loose length now slips down behind the bag, so it is drawn on the far side until
  // loosenNext. A pull is offered only while num_ is above 1, so bottom(num_ - 1) exists.
  looseSide_ = back_;
  control_->line(together(moveTo(0.3, restPoint()), slideLooseStart(0.3, bottom(num_ - 1))),
                 [this] { loosenNext(); });
}

void Rope::loosenNext() {
  // The start has slid to this stitch's bottom. Going back to its top turns the stitch from a taut
  // length into the loose one, again in front of the bag.
  looseStart_ = top(--num_);
  looseSide_ = front_;
  // From four stitches this makes three pulls; the stitch that is left falls by itself.
  num_ > 1 ? offerPull() : lastOne();
}

void Rope::lastOne() {
  undone_();
  playEffect(fx::ropeFalls);
  control_->line(together(moveBy(2, {0, -500}), slideLooseStart(2, looseStart_ - Vec2{0, 1100})), [this] {
    // The far side is a child of the parent, so it would outlive the rope if it were not removed
    // here.
    back_.remove();
    removeFromParent();
  });
}

Action Rope::slideLooseStart(Seconds time, Vec2 to) {
  // The starting point is copied when the action is made, because looseStart_ itself changes with
  // each step of the tween.
  return tween(time,
               [this, from = looseStart_, to](Node&, double part) { looseStart_ = lerp(from, to, part); });
}

void Rope::showGuide() {
  guide_.show(Swipe{.from = uprightInPlaceOf(screen().at(kGuideStart), kGuideTurn),
                    .by = {0, 200},
                    .time = 0.8,
                    .hold = 0.5});
}

}  // namespace nibbleton::bread
