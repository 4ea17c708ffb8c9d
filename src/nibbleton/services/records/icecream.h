#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace nibbleton {

/// Fruits, and the scoops made of them, are numbered 1 to this.
inline constexpr int kScoopKinds = 6;

/// From the wishes to "icecreammake", and on to "icecreamdecorate".
struct IcecreamFruits {
  /// Five different fruit ids in the order they were received.
  std::array<int, 5> fruitIds{1, 2, 3, 4, 5};

  static IcecreamFruits fromJson(const nlohmann::json& params);
  bool operator==(const IcecreamFruits&) const = default;
};

/// Skin names; an accessory that is not worn is empty.
struct IcecreamAccessories {
  std::string umbrella;  ///< On the bone "bjl_san1".
  std::string hat;       ///< On "bjl_zs1".
  std::string glasses;   ///< On "bjl_yanjing1".

  bool operator==(const IcecreamAccessories&) const = default;
};

struct IcecreamDressing {
  static constexpr std::array kScoopBones{"bjl_q2", "bjl_q1"};

  int id = 1;  ///< The ice cream, 1 to 4.
  /// The scoop on each of `kScoopBones`. Ids rather than paths, so that no record can name another file.
  std::array<int, 2> icecreamBall{1, 1};
  IcecreamAccessories decorate;

  bool operator==(const IcecreamDressing&) const = default;
};

/// The resource path of a scoop's picture.
std::string scoopPicture(int scoopId);

/// What the ice creams wear.
struct IcecreamData {
  /// In the order they were finished.
  std::array<IcecreamDressing, 4> dressings = defaults();

  /// That ice cream's entry, or the first when it has none.
  const IcecreamDressing& dressingOf(int id) const;

  static std::array<IcecreamDressing, 4> defaults();
  static IcecreamData fromJson(const nlohmann::json& data);
  bool operator==(const IcecreamData&) const = default;
};

}  // namespace nibbleton
