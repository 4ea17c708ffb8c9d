#pragma once

#include <array>
#include <span>
#include <string_view>

// The rows of the sound catalogues. The build declares them from the asset files (docs/sounds.md);
// the file of each is "effect/<id>.mp3".
namespace zq {

/// An effect that plays once, over whatever else sounds.
struct Effect {
  std::string_view id;
  bool solo = false;   ///< Starting it again cuts its last play short.
  bool voice = false;  ///< A character's voice, which the mix treats apart from other effects.
};

/// An effect that plays until it is stopped or its owner goes.
struct Loop {
  std::string_view id;
  bool voice = false;

  constexpr Effect once() const { return {.id = id, .voice = voice}; }
};

/// A narrator's line.
struct Voice {
  std::string_view id;
};

/// Rows that share a name. They are numbered as their ids are ("_2", "_3"), or else from 1.
template <class Row>
class Variants {
 public:
  template <std::size_t count>
  constexpr Variants(const std::array<Row, count>& rows, int first) : rows_(rows), first_(first) {}

  /// Numbers go round: after the last variant comes the first again.
  constexpr Row operator[](int number) const {
    return rows_[static_cast<std::size_t>(((number - first_) % size() + size()) % size())];
  }

  constexpr int size() const { return static_cast<int>(rows_.size()); }
  constexpr std::span<const Row> rows() const { return rows_; }

 private:
  std::span<const Row> rows_;
  int first_;
};

}  // namespace zq
