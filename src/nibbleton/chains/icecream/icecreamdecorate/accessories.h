#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "nibbleton/services/records/icecream.h"

namespace nibbleton::icecream {

struct Accessory {
  std::string IcecreamAccessories::*kind;
  const char* skin;
  engine::Vec2 spot;  ///< Where it lands on an ice cream.
};

/// By id less one.
inline constexpr std::array<Accessory, 6> kAccessories{{
    {&IcecreamAccessories::umbrella, "bjl_san1", {180, 477}},
    {&IcecreamAccessories::hat, "bjl_zs1", {57, 422}},
    {&IcecreamAccessories::glasses, "bjl_yanjing2", {112, 179}},
    {&IcecreamAccessories::umbrella, "bjl_san2", {180, 477}},
    {&IcecreamAccessories::hat, "bjl_zs2", {57, 422}},
    {&IcecreamAccessories::glasses, "bjl_yanjing1", {112, 179}},
}};

}  // namespace nibbleton::icecream
