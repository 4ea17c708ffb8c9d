/*
 * Leads the jellies through seating, sliding and pulling. It lets them in one at a time, and their
 * reports drive it on: when no seat is free they all slide, when all are stuck they can be pulled,
 * and when all have gone the scene changes. phase_ picks the idle prompt and keeps the repeated
 * struggle reports from starting the pulling twice.
 */
#include "nibbleton/chains/jelly/jellyslide/slide_layer.h"

#include "names/jelly.h"
#include "nibbleton/chains/jelly/jellyslide/rider.h"
#include "nibbleton/chains/jelly/jellyslide/slides.h"
#include "sounds/jelly.h"

namespace nibbleton::jelly {
namespace {

// The height of the playground that lies at the screen's bottom edge.
constexpr double kOpeningView = -500;
constexpr double kCarpetView = -700;

/// A screen no taller than 16:9 (low) shows the seats from higher up.
struct Layout {
  double seatingView;
  Vec2 carpet;
};
constexpr Layout kTall{.seatingView = 0, .carpet = {485.8, -336.9}};
constexpr Layout kLow{.seatingView = 160, .carpet = {481.8, -332.9}};

constexpr double kSceneryScale = 1.15;
constexpr Vec2 kSeam{480, 0};

const Swipe kSeatingGuide{.from = {893.1, 306.2}, .by = {-200, 0}, .wait = 1, .hold = 0.5, .pause = 1};

}  // namespace

void SlideLayer::onRender() {
  StepLayer::onRender();
  const Layout& layout = screen().yFactor == 1 ? kLow : kTall;
  addScenery(layout.carpet);
  // The number given here comes back as the jelly's seat number and then picks its slide and
  // colour, so the seats must keep the order of kSlides.
  for (const auto& [no, slide] : numbered(kSlides)) seats_.add({no, slide.seatArea});

  // The layer moves against the view: to show the height -500 at the bottom edge it is placed at
  // +500. From there it sinks, and the view climbs to the seats.
  setPosition(screen().at({0, -kOpeningView}));
  const Vec2 slideTops = screen().at({0, -layout.seatingView});
  line(delay(0.2), moveTo(2.3, slideTops), delay(0.3), say(voice::prettySlide));
  // The first jelly sets off while the view is still climbing, which it does from 0.2 to 2.5 s.
  plan(1.3, [this] { walkInNext(); });
}

void SlideLayer::addScenery(Vec2 carpet) {
  const auto addPicture = [this](PictureName image, Vec2 anchor, Vec2 position) {
    add<Sprite>(image).setAnchor(anchor).setPosition(position).setScale(kSceneryScale);
  };
  // The first picture stands on the seam and the second hangs from it, so the two meet at height
  // 0.
  addPicture(pictures::jellyslide_bg1, {0.5, 0}, kSeam);
  addPicture(pictures::jellyslide_bg2, {0.5, 1}, kSeam);
  addPicture(pictures::jellyslide_bg4, {0.5, 1}, carpet);
}

void SlideLayer::walkInNext() { arrive(jellies_, addAt<Rider>(1, *this)); }

void SlideLayer::onSeated() {
  // A seat leaves the free ones as soon as a jelly takes it, so none left means that the jelly now
  // reporting was the last.
  if (seats_.free().empty()) return allSlide();
  walkInNext();
}

void SlideLayer::allSlide() {
  constexpr Seconds kStagger = 0.1;
  phase_ = Phase::sliding;
  // The order of arrival is lost here. Only the seating prompt needs it, to find the waiting jelly
  // at the back, and that phase is over.
  random().shuffle(jellies_);
  for (const auto& [turn, jelly] : numbered(jellies_)) jelly->slideDown(kStagger * (turn - 1));
  laugh_.start(fx::slideLaugh);
  // The view follows once the last one has set off.
  line(delay(kStagger * (kJellies - 1)), eased(Ease::sineIn, moveTo(2.3, screen().at({0, -kCarpetView}))));
}

// Each arrival cuts the laugh short, and a jelly still on its way takes it up.
void SlideLayer::onHitCarpet() {
  laugh_.stop();
  if (++landed_ < kJellies) laugh_.start(fx::slideLaugh);
  if (landed_ == 1) struggleSound(random().between(1, 2));
}

void SlideLayer::struggleSound(int variant) {
  struggle_.restart(fx::struggle[variant]);
  nextStruggle_ =
      plan(soundDuration(fx::struggle[variant]) + 1.0, [this, variant] { struggleSound(variant + 1); });
}

void SlideLayer::onStuck() {
  if (++stuck_ == kJellies) playVoice(voice::stuck);
}

void SlideLayer::onStruggled() {
  // Each stuck jelly calls this at every loop of its move. The calls are ignored until all four
  // are stuck, and again once the phase has changed.
  if (phase_ != Phase::sliding || stuck_ < kJellies) return;
  phase_ = Phase::pulling;
  for (const Ref<Rider>& jelly : jellies_) jelly->bindTouch(kOpaquePixels);
  guide_.standby();
  recordFirstTime(flag::slideFirstFinish);
}

void SlideLayer::onPulledOut() {
  guide_.stopStandby();
  // The guide stays quiet until the freed jelly starts to walk out and calls standby(). The
  // struggling is heard until the last one is free.
  if (++pulledOut_ < kJellies) return;
  nextStruggle_.stop();
  struggle_.stop();
}

void SlideLayer::countGone() {
  gone_.count(kJellies, [this] { Tools::whiteEnterScene(after<"jellyslide">, *this); });
}

void SlideLayer::prompt() {
  // While the jellies slide there is nothing for the child to do, and neither prompt shows.
  if (phase_ == Phase::seating) showHowToSeat();
  if (phase_ == Phase::pulling) showHowToPull();
}

void SlideLayer::showHowToSeat() {
  // Seating prompts follow a jelly's waitForChild(), so one has arrived by then and the list is
  // not empty.
  jellies_.back()->wave();
  if (seats_.takenCount() == 0) guide_.showIfNone(kSeatingGuide);
}

void SlideLayer::showHowToPull() {
  std::vector<Vec2> fingers;
  for (const Ref<Rider>& jelly : jellies_) {
    // Bound touches mark the jellies that are still stuck, since pulling one out unbinds it.
    if (jelly->isTouchBound()) fingers.push_back(jelly->slide().pullFinger);
  }
  if (fingers.empty()) return;
  guide_.showIfNone(
      Swipe{.from = uprightInPlaceOf(random().pick(fingers), kGuideTurn), .by = {0, 200}, .hold = 0.5});
}

}  // namespace nibbleton::jelly
