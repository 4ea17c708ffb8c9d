/*
 * Draws the cracks into a render texture on top of the honey picture and rubs them out there, so
 * that the honey below shows. `erase` stamps the eraser and also drops the check points within
 * `kReach` of it; `isGlued` goes by those points, not by pixels.
 */
#include "nibbleton/chains/cookies/cookiesrepair/cracks.h"
#include "names/cookies.h"

namespace nibbleton::cookies {
namespace {

constexpr int kCheckPoints = 30, kMayStayDry = 2;
constexpr double kReach = 38;

}  // namespace

Cracks::Cracks(int id) : Sprite(fmt::format("cookies/cookiesrepair/honey{}.png", id)), id_(id) {}

std::string Cracks::picture(int id) { return fmt::format("cookies/cookiesrepair/cracks1{}.png", id); }

void Cracks::onRender() {
  Sprite::onRender();
  if (texture()) dry_ = spreadCheckPoints(*texture(), kCheckPoints);
  textureSprite_ = add<RenderTexture>(size()).setPosition(middle());
  textureSprite_->stamp({.image = picture(id_), .at = middle()});
  dotted_ = add<Sprite>(fmt::format("cookies/cookiesrepair/cracks{}.png", id_)).setPosition(middle());
  dotted_->setVisible(false).cycle(fadeOut(0.2), fadeIn(0.2));
}

void Cracks::erase(Vec2 point) {
  const Vec2 at = toLocal(point);
  textureSprite_->stamp({.image = pictures::cookiesrepair_eraser, .at = at, .blend = Blend::erase});
  std::erase_if(dry_, [at](Vec2 dry) { return distance(dry, at) < kReach; });
}

bool Cracks::isGlued() const { return std::ssize(dry_) <= kMayStayDry; }

void Cracks::soakIn() {
  // Dropping the children takes away the remaining cracks and the outline. The bare honey then
  // stays for 0.5 s and fades for another 0.5 s.
  removeChildren();
  line(delay(kSoakTime / 2), fadeOut(kSoakTime / 2), removeSelf());
}

}  // namespace nibbleton::cookies
