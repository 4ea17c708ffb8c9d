/*
 * Turns a touch on a hidden thing into its discovery while the layer permits it; the fruit's last
 * tap bypasses this check.
 */
#include "nibbleton/chains/cake/cakefind/behind_fruit.h"

#include "nibbleton/chains/cake/cakefind/find_layer.h"

namespace nibbleton::cake {

template <class Base>
Claim BehindFruit<Base>::onTouchBegan(const Touch& /*touch*/) {
  if (!layer_.isCanTouch()) return Claim::decline;
  jumpOut();
  return Claim::swallow;
}

// The candles and the marshmallows.
template class BehindFruit<Prop>;
template class BehindFruit<ArmatureBase>;

}  // namespace nibbleton::cake
