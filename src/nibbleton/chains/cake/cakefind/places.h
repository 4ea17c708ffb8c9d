#pragma once

#include <array>

#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton::cake {

/// A fruit on the table, and how a candle or a marshmallow hides behind it.
struct Place {
  struct Spot {
    Vec2 at;
    int z;
  };

  Spot fruit;
  Spot candle;
  double candleAngle;
  Spot marshmallow;
  double drop;  ///< From the marshmallow's spot to where it lands in front of the fruit.
};

/// The orange stands 80 higher than first laid out, so that the cake beside the candle bar does not wear it.
inline constexpr std::array kPlaces{
    Place{{{278, 380}, 10}, {{286, 427}, 9}, 15, {{290, 415}, 5}, 70},
    Place{{{699, 378}, 10}, {{700, 447}, 9}, -15, {{677, 421}, 5}, 85},
    Place{{{130, 344}, 22}, {{112, 400}, 19}, -15, {{121, 383}, 17}, 70},
    Place{{{359, 232}, 21}, {{353, 261}, 19}, -25, {{354, 270}, 17}, 70},
    Place{{{520, 312}, 20}, {{510, 357}, 19}, -25, {{486, 315}, 15}, 50},
    Place{{{845, 303}, 20}, {{876, 325}, 19}, 15, {{840, 330}, 15}, 70},
    Place{{{493, 114}, 26}, {{490, 165}, 23}, -15, {{492, 145}, 21}, 70},
    Place{{{773, 137}, 26}, {{700, 205}, 25}, -25, {{725, 198}, 25}, 110},
};

}  // namespace nibbleton::cake
