#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A seeded generator that gives the same numbers on every platform, so that a run can be replayed.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// A whole number from `low` to `high`, both included.
  int between(int low, int high) { return low + int(next() % std::uint64_t(high - low + 1)); }
  /// A real number in [low, high).
  double real(double low = 0, double high = 1) { return low + (high - low) * double(next() >> 11) * 0x1p-53; }
  bool chance(double probability = 0.5) { return real() < probability; }
  /// A generator of its own for something cosmetic, whose draws must not shift the game's.
  Random fork() { return Random(next()); }

  /// One of `items`, which must not be empty.
  template <class Items>
  auto pick(const Items& items) {
    return items[between(0, int(std::size(items)) - 1)];
  }

  template <class Items>
  void shuffle(Items& items) {
    for (int i = int(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[between(0, i)]);
  }

 private:
  // SplitMix64.
  std::uint64_t next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace engine
