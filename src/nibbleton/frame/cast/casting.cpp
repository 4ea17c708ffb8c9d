#include "nibbleton/frame/cast/casting.h"

namespace nibbleton::cast {

const Casting& castingOf(Food food) {
  static constexpr Casting kAbsent;
  switch (food) {
    case Food::jelly: return kJelly;
    default: return kAbsent;
  }
}

}  // namespace nibbleton::cast
