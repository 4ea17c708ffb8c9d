/*
 * Runs a scene in which ice creams enter in pairs, take scoops and then accessories from a rolling
 * strip, and walk out again. phase_ drives it: the leader's arrival opens the scoop strip, the
 * last scoop swaps it for the accessory strip, and the last accessory sends that away and lets in
 * the next pair. A drop either goes back to the strip or lands on a customer, whose callback moves
 * the scene on. Both customers can be celebrating at once, so the callbacks check phase_ before
 * they advance it.
 */
#include "nibbleton/chains/icecream/icecreamdecorate/decorate_layer.h"

#include "nibbleton/chains/icecream/icecreamdecorate/customer.h"
#include "sounds/icecream.h"

namespace nibbleton::icecream {
namespace {

struct Walk {
  Vec2 start;
  Vec2 stand;
};

// Both walk 620 across, from -70 to 550 and from -370 to 250, and so stand as far apart as they
// started.
constexpr Walk kLeader{{-70, 270}, {550, 270}}, kFollower{{-370, 270}, {250, 270}};
constexpr Vec2 kStrip{875, 253};
/// The part of a carried picture that counts in a drop.
constexpr Vec2 kCore{0.6, 0.6};
constexpr int kIcecreamZ = 11, kStripZ = 100, kBurstZ = 900;

}  // namespace

void DecorateLayer::onRender() {
  StepLayer::onRender();
  addParlour(*this, kLeftChime);
  loadIcecreams();
}

bool DecorateLayer::isFinishAddBall() const {
  return std::ranges::all_of(icecreams_,
                             [](const auto& icecream) { return icecream->isFinishAddIcecreamBall(); });
}

// True for an empty list too, which afterAccessory relies on when it has removed the second of a
// pair.
bool DecorateLayer::isFinishDrecorate() const {
  return std::ranges::all_of(icecreams_, [](const auto& icecream) { return icecream->isFinishDecorate(); });
}

void DecorateLayer::loadIcecreams() {
  phase_ = Phase::arriving;
  const auto load = [this](const Walk& walk, Callback arrived) {
    // The first pair gets ids 1 and 2, the second 3 and 4, so loaded_ is also the number let in so
    // far.
    auto& icecream = addAt<Customer>(kIcecreamZ, int(++loaded_));
    icecream.setPosition(walk.start);
    icecream.walkIn(screen().at(walk.stand), std::move(arrived));
    icecreams_.emplace_back(icecream);
  };
  // The leader's arrival alone opens the strip, so that each pair is served one and not two.
  load(kLeader, [this] { serveScoops(); });
  load(kFollower, {});
}

void DecorateLayer::loadUI(Strip::Stock stock) {
  ui_ = addAt<Strip>(kStripZ, screen().at(kStrip), std::move(stock));
  Tools::setNodeName(*ui_, "ui");
  guide_.restart();
}

void DecorateLayer::serveScoops() {
  phase_ = Phase::scoops;
  Strip::Stock stock{.shownScale = 0.8, .onDrop = [this](int id, Sprite& copy) { dropScoop(id, copy); }};
  for (const int id : fruits_.fruitIds) stock.items.push_back({id, scoopPicture(id)});
  loadUI(std::move(stock));
}

void DecorateLayer::serveAccessories() {
  Strip::Stock stock{.shownScale = 1.25, .heldScale = 1.6, .onDrop = [this](int id, Sprite& copy) {
                       dropAccessory(id, copy);
                     }};
  // Ids start at 1; dropAccessory takes 1 off again to index kAccessories.
  for (int id = 1; id <= std::ssize(kAccessories); ++id) {
    stock.items.push_back({id, fmt::format("icecream/decorate/decorate/{}.png", id)});
  }
  loadUI(std::move(stock));
}

// The first customer in order of arrival that lacks a scoop and is touched decides. The copy must
// also lie on that customer's outline; while there is none, it goes back.
void DecorateLayer::dropScoop(int id, Sprite& copy) {
  const auto found = std::ranges::find_if(icecreams_, [&](const Ref<Customer>& icecream) {
    return !icecream->isFinishAddIcecreamBall() && Tools::detectCollision(copy, *icecream, kCore);
  });
  if (found == icecreams_.end()) return ui_->backTo(copy);
  Customer& icecream = **found;
  if (!icecream.dashed() || !Tools::detectCollision(copy, *icecream.dashed(), kCore))
    return ui_->backTo(copy);
  land(copy, icecream.dashed()->worldPosition(), weakly(icecream, [this, &icecream, id] {
         icecream.showIcecreamBall(id, [this] { afterScoop(); });
         // Read after showIcecreamBall, so that the strip stays locked once the pair has all its
         // scoops.
         ui_->setIsCanTouched(!isFinishAddBall());
       }));
}

void DecorateLayer::dropAccessory(int id, Sprite& copy) {
  const auto found = std::ranges::find_if(icecreams_, [&](const Ref<Customer>& icecream) {
    return !icecream->isFinishDecorate() && Tools::detectCollision(copy, *icecream, kCore);
  });
  if (found == icecreams_.end()) return ui_->backTo(copy);
  Customer& icecream = **found;
  const Accessory& accessory = kAccessories[id - 1];
  land(copy, icecream.toWorld(accessory.spot), weakly(icecream, [this, &icecream, accessory] {
         icecream.showDecorate(accessory, [this, &icecream] { afterAccessory(icecream); });
         // Recorded as the accessory lands, not after the celebration, because isGameOver counts
         // on finished_ once a customer has walked out.
         if (icecream.isFinishDecorate()) noteFinished(icecream);
         ui_->setIsCanTouched(!isFinishDrecorate());
       }));
}

// `then` runs 0.2 s after the drop, when the copy has swelled and then shrunk onto the spot. The
// strip stays locked until `then` opens it.
void DecorateLayer::land(Sprite& copy, Vec2 spot, Callback then) {
  guide_.restart();
  copy.line(
      scaleTo(0.1, 1.5), together(scaleTo(0.1, 0.8), moveTo(0.1, spot)), std::move(then),
      [this, spot] { addParticles(*this, "particle/cherry.plist", spot, kBurstZ); }, effect(fx::setInPlace),
      removeSelf());
}

void DecorateLayer::afterScoop() {
  // If both customers are celebrating when the last scoop is on, the first callback changes the
  // phase and the second stops here.
  if (phase_ != Phase::scoops) return;
  if (!isFinishAddBall()) return ui_->autoRolling();
  phase_ = Phase::accessories;
  ui_->out();
  // loadUI overwrites ui_, so the next strip waits until the old one has slid out.
  plan(Strip::kLeaveTime, [this] { serveAccessories(); });
}

void DecorateLayer::noteFinished(const Customer& icecream) {
  if (finished_ == 0) playVoice(voice::lookingGood);
  // Slots fill in order of finishing, not of id: if customer 2 is done before customer 1, its
  // dressing goes into slot 0.
  data_.dressings[finished_++] = icecream.data();
}

void DecorateLayer::afterAccessory(Customer& icecream) {
  if (ui_) ui_->autoRolling();
  if (!icecream.isFinishDecorate()) return;
  Tools::removeTableValue(icecreams_, icecream);
  icecream.out([this] { isGameOver(); });
  // The other customer may be finished but still celebrating. Then this one closes the round, and
  // the other's callback finds the phase moved on and just sees it out.
  if (phase_ != Phase::accessories || !isFinishDrecorate()) return;
  phase_ = Phase::leaving;
  game().readyFinale(after<"icecreamdecorate">);
  ui_->out();
  // loaded_ is 2 after the first pair, so the second comes in; after that it is 4 and nobody
  // follows.
  if (loaded_ < data_.dressings.size()) loadIcecreams();
}

void DecorateLayer::isGameOver() {
  // Each departure calls this. The first one after the fourth dressing is recorded opens the
  // finale, and Phase::over turns the last away.
  if (phase_ == Phase::over || finished_ < data_.dressings.size()) return;
  phase_ = Phase::over;
  game().enterFinale(after<"icecreamdecorate">, data_);
}

void DecorateLayer::showHowToServe() {
  if (!ui_ || !ui_->isCanTouch()) return;
  for (const Ref<Customer>& icecream : icecreams_) {
    // In the scoop phase a customer without an outline is passed over, later one that is fully
    // dressed. The first that remains gets a single swipe.
    if (phase_ == Phase::scoops ? !icecream->dashed() : icecream->isFinishDecorate()) continue;
    const Vec2 goal = icecream->dashed() ? icecream->dashed()->worldPosition() : icecream->position();
    Swipe swipe = Swipe::dragTo(ui_->position(), goal);
    swipe.once = true;
    guide_.show(swipe);
    return;
  }
}

}  // namespace nibbleton::icecream
