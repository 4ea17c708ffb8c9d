/*
 * Carries one randomly picked missing piece per call while the puzzle lacks any. Otherwise it
 * holds the dipper and leads its head from dry point to dry point until the hold ends.
 */
#include "drive/player.h"
#include "nibbleton/chains/cookies/cookiesrepair/cracks.h"
#include "nibbleton/chains/cookies/cookiesrepair/dipper.h"
#include "nibbleton/chains/cookies/cookiesrepair/puzzle.h"

namespace nibbleton::cookies {

void playCookiesrepair(drive::Player& child) {
  if (const auto puzzle = child.find<Puzzle>(); puzzle && !puzzle->missing().empty()) {
    const Puzzle::Piece piece = child.random().pick(puzzle->missing());
    if (child.takesTouch(*piece.loose)) child.carry(piece.loose, piece.outline);
    return;
  }
  const auto dipper = child.touchable<Dipper>();
  const auto cracks = child.find<Cracks>();
  if (!child.press(dipper)) return;
  while (dipper && dipper->isHeld()) {
    const Vec2 dry = std::ranges::max(cracks->dryPoints(), {}, &Vec2::x);
    // Adding position minus head brings the head, not the dipper's own position, onto the dry
    // point.
    child.moveTo(cracks->toWorld(dry) + dipper->position() - dipper->head(), 0.2);
  }
}

}  // namespace nibbleton::cookies
