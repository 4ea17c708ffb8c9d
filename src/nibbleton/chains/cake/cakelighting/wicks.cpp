#include "nibbleton/chains/cake/cakelighting/wicks.h"

#include "nibbleton/chains/cake/cakelighting/birthday_cake.h"

namespace nibbleton::cake {
namespace {

constexpr std::array<Vec2, CakeBase::kCandles> kWicks{
    {{430, 440}, {218, 229}, {368, 171}, {505, 173}, {643, 218}}};
constexpr Size kTapArea{100, 100};

}  // namespace

void Wicks::onRender() {
  Group::onRender();
  Tools::setNodeName(add<Backdrop>("cake/insert/mask.png"), "mask");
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
  cake_.loadFire(lineId, [this] { countFlame(); });
}

void Wicks::countFlame() {
  guide_.stopStandby();
  if (++hasLightingCandleNum_ < CakeBase::kCandles) return guide_.standby();
  removeFromParent();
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
