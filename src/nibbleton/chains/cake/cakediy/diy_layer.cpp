/*
 * Runs the decorating step as a small state machine: the cake walks in, its top and then its
 * bottom cream are painted, and cherries follow. DrawbaseLayer does the painting; this layer hands
 * it one part at a time, saves the finished picture and has the cake show the cream. After the
 * second part the tray leaves and the cake jumps into a close-up for the CherryPlate. The plate's
 * callback brings the cake back for a last laugh and the change of scene.
 */
#include "nibbleton/chains/cake/cakediy/diy_layer.h"

#include "names/cake.h"
#include "names/hamburg.h"
#include "nibbleton/chains/cake/cakediy/cherry_plate.h"
#include "sounds/cake.h"

namespace nibbleton::cake {

// All that differs between the two painted parts, so that loadCream and changeFinishPart can serve
// both.
struct CreamPart {
  CakeBase::Cream cream;
  const char* folder;  ///< Holds the outline, the part and its gloss as 1, 2 and 3.
  const char* outlineName;
  Vec2 outline, position, gloss;
  int checkPoints;
  Vec2 stars;  ///< On the cake.

  // For the top cream, picture(3) gives "cake/diy/draw/up/3.png".
  std::string picture(int number) const { return fmt::format("cake/diy/draw/{}/{}.png", folder, number); }
};

namespace {

constexpr CreamPart kTop{.cream = CakeBase::kTopCream,
                         .folder = "up",
                         .outlineName = "caekeLine_1",
                         .outline = {410, 354},
                         .position = {410.6, 353.3},
                         .gloss = {411, 391},
                         .checkPoints = 32,
                         .stars = {183, 338}};
constexpr CreamPart kBottom{.cream = CakeBase::kBottomCream,
                            .folder = "down",
                            .outlineName = "caekeLine_2",
                            .outline = {420.4, 233.7},
                            .position = {421, 234},
                            .gloss = {420, 273},
                            .checkPoints = 33,
                            .stars = {183, 155}};

constexpr Vec2 kWings{-320, 30};  // From the screen's edge.
// The cake is placed by its bottom centre, so in the close-up its foot lies below the picture and
// the upper part, where the cherries go, is in view.
constexpr Vec2 kStand{420, 30}, kCloseUp{317, -195};
constexpr double kCloseUpScale = 1.5, kJumpHeight = 200;
constexpr int kCakeZ = 5, kPlateZ = 5, kOutlineZ = 1001;

}  // namespace

DiyLayer::DiyLayer()
    : DrawbaseLayer({.penImagePath = "cake/diy/pen/",
                     .inks = {{{207, 235, 123}, "particle/lvya.plist"},
                              {{255, 175, 209}, "particle/fenya.plist"},
                              {{213, 156, 243}, "particle/ziya.plist"},
                              {{159, 92, 67}, "particle/zongya.plist"}},
                     .penAnchor = {0.5, 0.5},
                     .penScale = 1.4,
                     .tip = {-40, -50},
                     .penMin = {30, 17},
                     .penMax = {910, 450}}) {}

void DiyLayer::onRender() {
  DrawbaseLayer::onRender();
  Tools::setNodeName(add<Backdrop>(pictures::bg), "bg");
  cake_ = addAt<CakeBase>(kCakeZ, CakeBase::Def{.plain = true, .vanilla = false});
  Tools::setNodeName(cake_->setAnchor({0.5, 0}).setPosition(kWings), "cake");
}

void DiyLayer::onEnterTransitionFinish() {
  // Set up only when the transition has ended, because the first state starts the walk. Each cue
  // is accepted from a single state, and nextEvent relies on that.
  fsm_.setupState({.initial = State::enter,
                   .events = {{Cue::drawUp, {State::enter}, State::up},
                              {Cue::drawDown, {State::up}, State::down},
                              {Cue::drawFinish, {State::down}, State::finish}},
                   .onEnter = {{State::enter, [this] { walkIn(); }},
                               {State::up, [this] { loadCream(kTop); }},
                               {State::down, [this] { loadCream(kBottom); }},
                               {State::finish, [this] { decoration(); }}}});
}

void DiyLayer::walkIn() {
  cake_->walk();
  cake_->line(moveTo(2, screen().at(kStand)), [this] {
    cake_->breath(CakeBase::Breath::still);
    // This cue loads the top cream and with it the outline. It must come before drawGuide, which
    // does nothing while there is no outline.
    fsm_.doEvent(Cue::drawUp);
    drawGuide();
  });
  // The tray starts about halfway through the two-second walk, so the pens are on their way before
  // there is anything to paint.
  plan(1.05, [this] { loadTray(); });
}

void DiyLayer::loadTray() {
  loadUI({.tray = {.image = hamburg::pictures::bbq_ui,
                   .rest = screen().at({890, 220}),
                   .away = {294, 0},
                   .in = {.soundAt = 0.2},
                   .out = {.soundAt = std::nullopt}},
          .penImage = "cake/diy/{}.png",
          .penName = "pen_{}",
          .places = {{85, 385}, {85, 290}, {85, 195}, {85, 100}},
          .onShow = [this] { playVoice(voice::chooseCream); },
          .onPick = [this](int pen) { record(nth(Event::cakePenPicked, pen)); }});
}

void DiyLayer::loadCream(const CreamPart& part) {
  loadTexture(part.picture(3), screen().at(part.gloss));
  dottedLine_ = addAt<Sprite>(kOutlineZ, part.picture(1)).setPosition(screen().at(part.outline));
  Tools::setNodeName(*dottedLine_, part.outlineName);
  loadPart({.image = part.picture(2),
            .position = screen().at(part.position),
            .checkPoints = part.checkPoints,
            .onFinish = [this, part] {
              shotAndSave(part.cream.saveName, *mclips().front());
              // changeFinishPart clears the painted nodes, so it waits two ticks after the shot
              // has been asked for.
              plan(2 * kTick, [this, part] { changeFinishPart(part); });
            }});
}

void DiyLayer::drawGuide() {
  // A blink that already runs is left alone, so a second call does not start another on top of it.
  if (dottedLine_ && !fadeGuide_.running()) fadeGuide_ = dottedLine_->cycle(fadeOut(0.2), fadeIn(0.3));
}

void DiyLayer::onPainting(bool painting) {
  if (!painting) return;
  fadeGuide_.stop();
  // The blink may stop at any point of its fade, so the outline is made fully visible again.
  dottedLine_->setOpacity(255);
}

void DiyLayer::changeFinishPart(const CreamPart& part) {
  ui()->reset();
  clearNode();
  dottedLine_.remove();
  playEffect(fx::sparkle);
  cake_->showCream(part.cream);
  addParticles(*cake_, "particle/great.plist", part.stars);
  // Comes last, since it may load the bottom part at once and set a new outline, which the removal
  // above would otherwise take away.
  nextEvent();
}

void DiyLayer::nextEvent() {
  // After the top cream drawDown is accepted and the bottom part loads. After the bottom cream the
  // same cue is refused, and that refusal leads to drawFinish half a second later.
  if (!fsm_.doEvent(Cue::drawDown)) plan(0.5, [this] { fsm_.doEvent(Cue::drawFinish); });
}

void DiyLayer::decoration() {
  ui()->out();
  playEffect(fx::grow);
  // The cake's own jump tells how long it is in the air. The path and the scaling take the same
  // time, so all three end together.
  const Seconds flight = cake_->jumpBegin().flight;
  cake_->line(together(jumpTo(flight, screen().at(kCloseUp), kJumpHeight), scaleTo(flight, kCloseUpScale)),
              delay(0.4), [this] {
                cake_->breath(CakeBase::Breath::still);
                // Added only after the landing, because the plate works out its slots from where
                // the cake then stands and how large it is.
                Tools::setNodeName(addAt<CherryPlate>(kPlateZ, *this, *cake_, [this] { decorationFinis(); }),
                                   "plate");
              });
}

void DiyLayer::decorationFinis() {
  playEffect(fx::shrink);
  const Seconds flight = cake_->jumpBegin().flight;
  // Undoes the close-up: back to the place where the walk ended, and to a scale of 1.
  cake_->line(together(jumpTo(flight, screen().at(kStand), kJumpHeight), scaleTo(flight, 1)), [this] {
    playEffect(anyOf(fx::laugh));
    // happy() gives the time to wait, so the scene changes when that time is over.
    plan(cake_->happy(), [this] { Tools::whiteEnterScene(after<"cakediy">, *this); });
  });
}

}  // namespace nibbleton::cake
