/*
 * Rolls a column of pictures down behind a clipping window and hands out copies of them. A touch
 * stops the roll and puts a copy under the finger; letting go locks the strip and passes the copy
 * to onDrop. The owner then either calls backTo, or keeps the copy and later calls setIsCanTouched
 * and autoRolling itself.
 */
#include "nibbleton/chains/icecream/icecreamdecorate/strip.h"
#include "names/icecream.h"

namespace nibbleton::icecream {
namespace {

constexpr Rect kWindow{0, 34, 160, 426};
/// Five items must outreach the window by one, so that they go round unseen.
constexpr double kPitch = 108;
constexpr double kRollPerFrame = 0.6;
constexpr int kCarriedZ = 1000;

}  // namespace

Strip::Strip(Vec2 rest, Stock stock)
    : SlidingTray({.image = pictures::decorate_ui,
                   .rest = rest,
                   .out = {.time = kLeaveTime, .curve = Ease::elasticIn, .soundAt = 0.5}}),
      stock_(std::move(stock)) {}

void Strip::onRender() {
  SlidingTray::onRender();
  auto& mclip = add<ClippingNode>();
  mclip.addStencil<ColorLayer>(kWhite, kWindow.size()).setAnchor({0, 0}).setPosition(kWindow.origin());
  for (const auto& [no, item] : numbered(stock_.items)) {
    const Vec2 place{middle().x, kWindow.y + (no - 1) * kPitch};
    slots_.emplace_back(mclip.add<Sprite>(item.image).setPosition(place).setScale(stock_.shownScale));
  }
  add<Sprite>(pictures::decorate_ui_ends).setPosition(middle());
  everyFrame([this] { roll(); });
  bindTouch();
}

void Strip::roll() {
  if (!rolling_) return;
  for (const Ref<Sprite>& slot : slots_) {
    slot->shift({0, -kRollPerFrame});
    // An item wraps once it is below 34 - 54 = -20. With five items it jumps up by 540, to about
    // 520, which is above the window's top at 460.
    if (slot->y() < kWindow.y - kPitch / 2) slot->shift({0, kPitch * slots_.size()});
  }
}

bool Strip::isInSight(size_t slot) const { return kWindow.contains(slots_[slot]->position()); }

std::optional<Vec2> Strip::placeOf(int id) const {
  const size_t slot = std::ranges::find(stock_.items, id, &Item::id) - stock_.items.begin();
  // For an unknown id the search ends at the item count, which is refused here before slots_ is
  // indexed.
  if (slot == slots_.size() || !isInSight(slot)) return std::nullopt;
  return slots_[slot]->worldPosition();
}

Claim Strip::onTouchBegan(const Touch& touch) {
  if (!isCanTouch()) return Claim::decline;
  // A touch outside the window counts as one on its nearest edge.
  const Vec2 point = kWindow.clamp(toLocal(touch.position));
  const auto away = [point](const Ref<Sprite>& slot) { return distance(slot->position(), point); };
  taken_ = std::ranges::min_element(slots_, {}, away) - slots_.begin();
  state_ = State::carrying;
  rolling_ = false;
  playEffect(fx::drag);
  // Added to the parent, as the clipping node would hide it outside the window.
  copy_ = parent()->addAt<Sprite>(kCarriedZ, stock_.items[taken_].image);
  copy_->setPosition(touch.position).setScale(stock_.heldScale);
  return Claim::swallow;
}

Follow Strip::onTouchMoved(const Touch& touch) {
  copy_->setPosition(touch.position);
  return Follow::keep;
}

void Strip::onTouchEnded(const Touch&) {
  // Locked before onDrop runs, so that whatever state the callee sets is not overwritten.
  state_ = State::locked;
  stock_.onDrop(stock_.items[taken_].id, *copy_);
}

void Strip::backTo(Sprite& copy) {
  const Action flight = together(moveTo(0.1, slots_[taken_]->worldPosition()), scaleTo(0.1, 0.6));
  copy.line(flight, removeSelf());
  // The strip opens when the flight ends, so no touch can change taken_ during it.
  plan(flight.duration(), [this] {
    setIsCanTouched(true);
    autoRolling();
  });
}

}  // namespace nibbleton::icecream
