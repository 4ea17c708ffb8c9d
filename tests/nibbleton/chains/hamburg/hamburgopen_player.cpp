/*
 * Swipes the package down until its front is open, then to the left until that side is open, and
 * from then on right.
 */
#include "drive/player.h"
#include "nibbleton/chains/hamburg/hamburgopen/package.h"

namespace nibbleton::hamburg {

void playHamburgopen(drive::Player& child) {
  const auto package = child.touchable<Package>();
  if (!package) return;
  if (!package->isOpen(Package::front)) {
    child.swipe(package, {0, -80});
  } else {
    child.swipe(package, {package->isOpen(Package::left) ? 80.0 : -80.0, 0});
  }
}

}  // namespace nibbleton::hamburg
