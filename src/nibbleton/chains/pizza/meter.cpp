/*
 * Moves the bar's level gradually and keeps the sparks on it, both from the same tween.
 */
#include "nibbleton/chains/pizza/meter.h"

#include "engine/particles/particle_system.h"
#include "engine/render/progress_bar.h"
#include "names/pizza.h"

namespace nibbleton::pizza {

using namespace rig::ps;

void Meter::onRender() {
  Prop::onRender();
  setPosition(screen().at({69, 218}));
  fill_ = add<ProgressBar>(pictures::cut_progressbar_2, ProgressBar::Fill::upward).setPosition(middle());
  sparks_ = addParticles(*fill_, "particle/jindutiao.plist", {fill_->size().width / 2, 0});
}

double Meter::percentage() const { return fill_->percentage(); }

void Meter::runTo(double percentage, Seconds time) {
  // An earlier run would keep setting the level against this one. The new run starts from the
  // level shown, not from the old target.
  stopAllActions();
  run(tween(time, [this, from = fill_->percentage(), percentage](Node&, double progress) {
    fill_->setPercentage(std::lerp(from, percentage, progress));
    // The sparks are the fill's child, so a fill 200 high at 25 percent puts them at 50.
    sparks_->setY(fill_->size().height * fill_->percentage() / 100);
  }));
}

}  // namespace nibbleton::pizza
