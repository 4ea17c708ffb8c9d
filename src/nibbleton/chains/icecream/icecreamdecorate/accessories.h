/*
 * Lists the six accessories with the record field they fill, the skin that shows them and the
 * place where they land.
 */
#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "names/icecream.h"
#include "nibbleton/services/records/icecream.h"

namespace nibbleton::icecream {

struct Accessory {
  // A pointer to the field, so code can write the choice without a case for each kind. Two
  // accessories share each field, and the later one replaces the earlier.
  std::string IcecreamAccessories::*kind;
  engine::SkinName skin;
  engine::Vec2 spot;  ///< Where it lands on an ice cream.
};

/// By id less one.
inline constexpr std::array<Accessory, 6> kAccessories{{
    {&IcecreamAccessories::umbrella, rig::bjl_guge::skins::bjl_san1, {180, 477}},
    {&IcecreamAccessories::hat, rig::bjl_guge::skins::bjl_zs1, {57, 422}},
    {&IcecreamAccessories::glasses, rig::bjl_guge::skins::bjl_yanjing2, {112, 179}},
    {&IcecreamAccessories::umbrella, rig::bjl_guge::skins::bjl_san2, {180, 477}},
    {&IcecreamAccessories::hat, rig::bjl_guge::skins::bjl_zs2, {57, 422}},
    {&IcecreamAccessories::glasses, rig::bjl_guge::skins::bjl_yanjing1, {112, 179}},
}};

}  // namespace nibbleton::icecream
