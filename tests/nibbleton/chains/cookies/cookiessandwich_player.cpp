/*
 * Scribbles on the canvas with the layer's own tip if the layer can be touched, then carries the
 * top that belongs to the first open cookie onto it. One call may do both.
 */
#include "drive/player.h"
#include "nibbleton/chains/cookies/cookiessandwich/sandwich.h"
#include "nibbleton/chains/cookies/cookiessandwich/sandwich_layer.h"
#include "nibbleton/chains/cookies/cookiessandwich/tops.h"

namespace nibbleton::cookies {

void playCookiessandwich(drive::Player& child) {
  const auto layer = child.find<SandwichLayer>();
  if (layer && layer->canTouch()) child.scribble(child.find<Canvas>(), layer->style().tip);
  const auto tops = child.find<Tops>();
  if (!tops || tops->open().empty()) return;
  const Ref<Sandwich> cookie = tops->open().front();
  if (Sprite& top = tops->top(cookie->no()); child.takesTouch(top)) child.carry(top, cookie);
}

}  // namespace nibbleton::cookies
