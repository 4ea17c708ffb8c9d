#include "nibbleton/chains/cake/cakelighting/wicks.h"

#include "names/cake.h"
#include "nibbleton/chains/cake/cakelighting/birthday_cake.h"

namespace nibbleton::cake {
namespace {

constexpr std::array<Vec2, CakeBase::kCandles> kWicks{
    {{430, 440}, {218, 229}, {368, 171}, {505, 173}, {643, 218}}};
constexpr Size kTapArea{100, 100};
/// The room dims over this, which reads as the lights going down; at once, it blinked.
constexpr Seconds kDimming = 0.6;
/// It brightens only as the evening comes in, after the cake has shrunk back, so that the light does not
/// pump.
constexpr Seconds kBrightening = 1.6;

}  // namespace

void Wicks::onRender() {
  Group::onRender();
  mask_ = add<Backdrop>(pictures::insert_mask);
  Tools::setNodeName(*mask_, "mask");
  mask_->setOpacity(0).run(eased(Ease::sineInOut, fadeIn(kDimming)));
  for (const auto& [lineId, place] : numbered(kWicks)) {
    Node& area = Tools::loadHelpRect(*this, screen().at(place), kTapArea).setOpacity(0);
    Tools::setNodeName(area, "helpNode_{}", lineId);
    helpNodes_.emplace_back(area.bindPress([this, &area, id = lineId] { light(area, id); }));
  }
  guide_.standby();
}

void Wicks::light(Node& area, int lineId) {
  guide_.stopStandby();
  Tools::removeTableValue(helpNodes_, area);
  area.removeFromParent();
  cake_->loadFire(lineId, [this] { countFlame(); });
}

void Wicks::countFlame() {
  guide_.stopStandby();
  if (++hasLightingCandleNum_ < CakeBase::kCandles) return guide_.standby();
  mask_->stopAllActions();
  line(fn([this] { mask_->run(eased(Ease::sineInOut, fadeOut(kBrightening))); }), delay(kBrightening),
       removeSelf());
  onLit_();
}

void Wicks::pointAtWick() {
  const auto area = Tools::getItemForTableExcept(random(), helpNodes_, {lastHelpNode_});
  if (!area) return;
  lastHelpNode_ = *area;
  guide_.show(Ring{.at = lastHelpNode_->position(),
                   .look = Ring::Look::circle2,
                   .times = 2,
                   .scale = 1.5,
                   .onEnd = [this] { guide_.standby(); }});
}

}  // namespace nibbleton::cake
