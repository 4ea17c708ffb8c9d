/*
 * Draws a pool in layers, so that a bather can be set between them, and splashes at its rest point
 * on request.
 */
#include "nibbleton/chains/doughnut/doughnutswim/pool.h"
#include "names/doughnut.h"

namespace nibbleton::doughnut {
namespace {

constexpr Vec2 kWaterOffset{0, 25};
constexpr int kBackWaterZ = 16, kFrontWaterZ = 46, kFrontRimZ = 50, kSplashZ = 100;

}  // namespace

Pool::Pool(const Definition& definition) : Prop(pictures::swim_hole2), definition_(definition) {}

void Pool::onRender() {
  Prop::onRender();
  setPosition(screen().at(definition_.centre));
  const std::string water = fmt::format("doughnut/swim/pool/{}", colorId());
  // Water and front rim are siblings of the pool, so their z orders compare with those of others
  // in the parent. They copy position(), so the pool must be placed first.
  parent()->addAt<Sprite>(kBackWaterZ, water + ".png").setPosition(position() + kWaterOffset);
  parent()->addAt<Sprite>(kFrontWaterZ, water + "_1.png").setPosition(position() + kWaterOffset);
  parent()->addAt<Sprite>(kFrontRimZ, pictures::swim_hole1).setPosition(position());
}

void Pool::splash(Effect sound) {
  playEffect(sound);
  addParticles(*parent(), definition_.splash, restPoint(), kSplashZ);
}

}  // namespace nibbleton::doughnut
