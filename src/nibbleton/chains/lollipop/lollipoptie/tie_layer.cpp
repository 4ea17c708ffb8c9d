/*
 * Fills a tray with nine ties and brings in six lollipops one after another, each with a wish of
 * its own. The wisher reports when its wish shows and when it walks off, the tie reports when it
 * is accepted, and tiesAreOn_ keeps ties from being picked up in between. When the last lollipop
 * leaves, the finale starts with the collected data.
 */
#include "nibbleton/chains/lollipop/lollipoptie/tie_layer.h"

#include "names/lollipop.h"
#include "nibbleton/chains/lollipop/lollipoptie/tie.h"
#include "nibbleton/chains/lollipop/lollipoptie/wisher.h"
#include "sounds/lollipop.h"

namespace nibbleton::lollipop {

using namespace rig::bbt_dh;
namespace {

constexpr Vec2 kTray{713.4, 219.7};
// Column by column, from the top.
constexpr std::array<Vec2, 9> kGrid{
    {{93, 360}, {93, 220}, {93, 80}, {253, 360}, {253, 220}, {253, 80}, {413, 360}, {413, 220}, {413, 80}}};

}  // namespace

Wisher& TieLayer::current() const { return *current_; }

void TieLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::bg);
  loadTray();
  walkIn();
  line(delay(2 * current_->getWalkOneTime()), say(voice::whichTie));
}

void TieLayer::loadTray() {
  tray_ = addAt<SlidingTray>(
      50, SlidingTray::Definition{.image = pictures::ui2, .rest = screen().at(kTray), .away = {500, 0}});
  // A copy, because drawing empties it; tieId_ must keep its nine ids for the wishes.
  std::vector<int> ids = tieId_;
  for (const auto& [place, point] : numbered(kGrid)) {
    auto& tie = tray_->add<Tie>(*this, Tools::drawFrom(random(), ids));
    tie.setPosition(point).setScale(0);
    Tools::setNodeName(tie, "pen_{}", place);
    ties_.emplace_back(tie);
  }
  plan(0.5, [this] { showAllPen(); });
}

void TieLayer::showAllPen() {
  fillSound_.start(fx::fillPlate);
  plan(1.1, [this] { fillSound_.stop(); });
  // The first tie starts at once and the ninth after 0.8 s.
  for (const auto& [place, tie] : numbered(ties_)) tie->popUp(0.1 * (place - 1));
}

void TieLayer::walkIn() {
  current_ = addAt<Wisher>(20, *this, Tools::drawFrom(random(), lollipopId_));
  current_->walkIn();
}

void TieLayer::onWishShown() {
  tiesAreOn_ = true;
  guide_.standby();
}

void TieLayer::pulseWishedTie() {
  for (const Ref<Tie>& tie : ties_) {
    // The reference to a tie that has been put on is null.
    if (tie && current_->wants(tie->id())) tie->hint();
  }
}

void TieLayer::onTieAccepted() {
  tiesAreOn_ = false;
  // Drops the ties removed in earlier rounds. The one just accepted is still on its way to the
  // collar and stays in the list until the next round.
  std::erase(ties_, nullptr);
  for (const Ref<Tie>& tie : ties_) tie->letGo();
  // Ids are drawn at the walk-in, so an empty list means that the lollipop just served is the
  // last.
  if (lollipopId_.empty()) tray_->out();
}

void TieLayer::onWalkingOff() {
  if (!lollipopId_.empty()) return walkIn();
  game().readyFinale(after<"lollipoptie">);
  line(delay(1.5 * current_->getWalkOneTime()), effect(fx::toParty),
       [this] { game().enterFinale(after<"lollipoptie">, data_); });
}

}  // namespace nibbleton::lollipop
