/*
 * Lays all shops on one street node and shows a page by sliding the street to restX(). Arrows,
 * drags and taps all come to turnTo, the one place that changes page_ once onRender has set it. A
 * tapped Frame calls choose, which ends the touches, the greetings and the guide and plans the way
 * into the food's chain.
 */
#include "nibbleton/frame/select/select_layer.h"

#include <optional>

#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "framework/scale_button.h"
#include "names/select.h"
#include "nibbleton/frame/title.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::select {
namespace {

// The picture is centred both ways, so these count from the canvas's bottom edge.
constexpr double kPavementY = 82;
constexpr double kRoadY = 44;

constexpr double kFramePitch = 186;
constexpr int kMiddleFrame = SelectLayer::kFramesAPage / 2;
/// The share of a wide screen's extra width that goes between two shops.
constexpr double kFrameSpread = 0.15;
constexpr double kArrowMargin = 64;
constexpr double kDotPitch = 44;
/// How much of a pull the street follows beyond its ends.
constexpr double kResistance = 0.3;
constexpr Seconds kShortestGreeting = 1.2;

}  // namespace

void SelectLayer::onRender() {
  StepLayer::onRender();
  // Set before loadStreet, which needs it for the street's position and for the pictures to hold
  // back. With five to a page, food index 7 opens page 1.
  page_ = foodIndex(game().data().sceneId.value_or(Food::jelly)) / kFramesAPage;
  add<Sprite>(select::pictures::bg).setName("bg").setPosition(screen().centre());
  addClouds(*this);
  add<Title>();
  loadStreet();
  loadPaging();
  bindTouch(kEverywhere);
}

void SelectLayer::onEnterTransitionFinish() {
  if (!game().data().sceneId) playVoice(voice::title);
  // One shop of the open page greets at a time, in a round of 2.5 seconds, until choose stops it.
  greetings_ = cycle(
      delay(1), [this] { anyFrameInSight().greet(); }, delay(1.5));
  guide_.standby();
}

void SelectLayer::loadStreet() {
  street_ = add<Node>().setPosition({restX(), screen().yOffset + kPavementY});
  const double pitch = kFramePitch + kFrameSpread * 2 * screen().xOffset;
  for (const Food food : kFoods) {
    const auto [page, place] = std::div(int(foodIndex(food)), kFramesAPage);
    // The other page's pictures are decoded only once the street moves: many a child picks from the page it
    // opens on.
    std::optional<engine::TextureCache::HoldBack> outOfSight;
    // Must stand before the Frame is added, and lasts to the end of this turn of the loop, so it
    // covers that one shop.
    if (page != page_) outOfSight.emplace(engine().textures());
    auto& frame = street_->add<Frame>(food, [this](Frame& tapped) { choose(tapped); });
    // Index 7 is page 1, place 2: the middle of the second screen's width. Places 0 and 4 lie two
    // pitches to either side.
    frame.setPosition({(page + 0.5) * screen().width + (place - kMiddleFrame) * pitch, 0});
    frames_.emplace_back(frame);
  }
}

void SelectLayer::loadPaging() {
  previous_ = addArrow(select::pictures::previous, "previous", kArrowMargin, -1);
  next_ = addArrow(select::pictures::next, "next", screen().width - kArrowMargin, 1);
  for (int page = 0; page < kPages; ++page) {
    const double x = screen().centre().x + (page - (kPages - 1) / 2.0) * kDotPitch;
    dots_[page] = add<Sprite>().setPosition({x, screen().yOffset + kRoadY - 12});
  }
  markPage();
}

Node& SelectLayer::addArrow(PictureName picture, const std::string& name, double x, int step) {
  const zq::ScaleButton::Definition definition{.image = picture,
                                               .onTap = [this, step] { turnTo(page_ + step); }};
  auto& arrow =
      add<zq::ScaleButton>(definition).setName(name).setPosition({x, screen().yOffset + kRoadY + 4});
  arrow.run(bob({6.0 * step, 0}, 0.5, 0.5));
  return arrow;
}

Claim SelectLayer::onTouchBegan(const Touch&) {
  guide_.stopStandby();
  return Claim::swallow;
}

Follow SelectLayer::onTouchMoved(const Touch& touch) {
  const double pull = touch.travel().x;
  // A finger that has hardly moved leaves a running slide alone; otherwise a mere touch would make
  // the street jump.
  if (std::abs(pull) <= kTapSlip && street_->hasActions()) return Follow::keep;
  if (std::abs(pull) > kTapSlip) engine().textures().decodeHeldBack();
  // True when the pull leads past the first or the last page. The street then lags: a pull of 100
  // on page 0 moves it by 30.
  const bool atEnd = page_ == (pull > 0 ? 0 : kPages - 1);
  street_->stopAllActions();
  street_->setX(restX() + pull * (atEnd ? kResistance : 1));
  return Follow::keep;
}

void SelectLayer::onTouchEnded(const Touch& touch) {
  const double pull = touch.travel().x;
  // The comparisons count as 0 or 1: a pull of -80 gives the next page, 80 the previous one, and
  // anything within kTapSlip the same page, to which the street slides back.
  turnTo(page_ + (pull < -kTapSlip) - (pull > kTapSlip));
}

void SelectLayer::turnTo(int page) {
  if (page != page_ && page >= 0 && page < kPages) {
    engine().textures().decodeHeldBack();
    page_ = page;
    playEffect(fx::swipe);
    record(Event::chooserPageTurned);
    markPage();
  }
  // Reached for a refused page too, so a dragged street always comes to rest on page_. The guide's
  // wait then starts afresh.
  street_->stopAllActions();
  street_->run(eased(Ease::sineOut, moveTo(0.4, {restX(), street_->y()})));
  guide_.stopStandby();
  guide_.standby();
}

void SelectLayer::markPage() {
  previous_->setVisible(page_ > 0);
  next_->setVisible(page_ < kPages - 1);
  for (int page = 0; page < kPages; ++page) {
    dots_[page]->setImage(page == page_ ? select::pictures::dot_on : select::pictures::dot_off);
  }
}

Frame& SelectLayer::anyFrameInSight() {
  // frames_ follows the order of kFoods, so page 1 draws from 5 to 9.
  return *frames_[page_ * kFramesAPage + random().between(0, kFramesAPage - 1)];
}

void SelectLayer::invite() {
  guide_.show(
      Tap{.at = anyFrameInSight().worldPosition() + Vec2{40, -8}, .fade = 0.2, .pause = 8, .scale = 1});
}

void SelectLayer::choose(Frame& frame) {
  // Comes before stopStandby, because turnTo starts the guide's standby again.
  turnTo(foodIndex(frame.food()) / kFramesAPage);
  // From here no second shop can be chosen and no page turned while the name is spoken.
  forEachInTree([](Node& node) { node.unbindTouch(); });
  greetings_.stop();
  guide_.stopStandby();

  record(nth(Event::foodTapped, frame.food()));
  frame.celebrate();
  playEffect(fx::chooserIcon);
  const Voice name = voice::foodName[foodId(frame.food())];
  playVoice(name);
  // Waits for the longer of the two: a name of 0.8 seconds still leaves 1.2 for the greeting.
  plan(std::max(soundDuration(name), kShortestGreeting),
       [this, food = frame.food()] { Tools::whiteEnterScene(chainEntry(food), *this); });
}

}  // namespace nibbleton::select
